<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 VelmoShell</source>
        <translation>О программе VelmoShell</translation>
    </message>
    <message>
        <source>安全的终端连接管理软件</source>
        <translation>Безопасный менеджер терминальных подключений</translation>
    </message>
    <message>
        <source>用户许可协议</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>开源组件声明</source>
        <translation>Сведения о компонентах с открытым исходным кодом</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>版本: %1</source>
        <translation>Версия: %1</translation>
    </message>
</context>
<context>
    <name>BackupPassphraseDialog</name>
    <message>
        <source>备份口令</source>
        <translation>Парольная фраза резервной копии</translation>
    </message>
    <message>
        <source>备份中的会话密码、密钥密码短语和密钥文件路径将由这个口令保护。在任何电脑上，只有知道口令才能导入它们。</source>
        <translation>Пароли сеансов, парольные фразы ключей и пути к файлам ключей в резервной копии будут защищены этой фразой. На любом компьютере их можно будет импортировать только с ней.</translation>
    </message>
    <message>
        <source>这个备份中的会话密码、密钥密码短语和密钥文件路径受口令保护。请输入导出时设置的口令。</source>
        <translation>Пароли сеансов, парольные фразы ключей и пути к файлам ключей в этой резервной копии защищены парольной фразой. Введите фразу, заданную при экспорте.</translation>
    </message>
    <message>
        <source>口令：</source>
        <translation>Парольная фраза:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Повторите:</translation>
    </message>
    <message>
        <source>导出时不含已保存的密码</source>
        <translation>Экспортировать без сохранённых паролей</translation>
    </message>
    <message>
        <source>导入时不含已保存的密码</source>
        <translation>Импортировать без сохранённых паролей</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>口令不能为空。</source>
        <translation>Парольная фраза не может быть пустой.</translation>
    </message>
    <message>
        <source>两次输入的口令不一致。</source>
        <translation>Парольные фразы не совпадают.</translation>
    </message>
    <message>
        <source>备份口令不正确，未导入任何内容。</source>
        <translation>Неверная парольная фраза резервной копии; ничего не импортировано.</translation>
    </message>
    <message>
        <source>备份中受保护的部分已损坏，未导入任何内容。</source>
        <translation>Защищённая часть резервной копии повреждена; ничего не импортировано.</translation>
    </message>
    <message>
        <source>这个备份是旧格式，备份文件本身就能解开其中保存的密码，不宜继续保存。导入已完成；请删除这个文件，需要时重新导出一份受口令保护的备份。</source>
        <translation>Эта резервная копия в старом формате: сам файл раскрывает сохранённые в нём пароли, поэтому хранить его небезопасно. Импорт завершён; удалите этот файл и при необходимости экспортируйте новую копию, защищённую парольной фразой.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Язык:</translation>
    </message>
</context>
<context>
    <name>ConfigManager</name>
    <message>
        <source>导出配置</source>
        <translation>Экспорт конфигурации</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Импорт конфигурации</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>是否覆盖当前配置？</source>
        <translation>Перезаписать текущую конфигурацию?</translation>
    </message>
</context>
<context>
    <name>LocaleText</name>
    <message>
        <source>%1/秒</source>
        <translation>%1/с</translation>
    </message>
    <message>
        <source>地址已被占用</source>
        <translation>Адрес уже используется</translation>
    </message>
    <message>
        <source>无法使用该地址</source>
        <translation>Невозможно использовать этот адрес</translation>
    </message>
    <message>
        <source>权限不足</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>В соединении отказано</translation>
    </message>
    <message>
        <source>连接被对方重置</source>
        <translation>Соединение сброшено другой стороной</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>Время ожидания соединения истекло</translation>
    </message>
    <message>
        <source>网络不可达</source>
        <translation>Сеть недоступна</translation>
    </message>
    <message>
        <source>主机不可达</source>
        <translation>Узел недоступен</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Недостаточно места на диске</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>找不到该主机名</source>
        <translation>Имя узла не найдено</translation>
    </message>
    <message>
        <source>暂时无法解析主机名</source>
        <translation>Временно невозможно определить имя узла</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>SSH登录</source>
        <translation>Вход по SSH</translation>
    </message>
    <message>
        <source>%1 的密码：</source>
        <translation>Пароль для %1:</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Неверный пароль, попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>密钥 %1 的密码短语：</source>
        <translation>Парольная фраза ключа %1:</translation>
    </message>
    <message>
        <source>密码短语错误，请重新输入。</source>
        <translation>Неверная парольная фраза, попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>回答未被接受，请重新输入。</source>
        <translation>Ответы не приняты, попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>保存密码短语</source>
        <translation>Сохранить парольную фразу</translation>
    </message>
    <message>
        <source>保存密码</source>
        <translation>Сохранить пароль</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>发送命令至当前窗口</source>
        <translation>Отправить команду в текущее окно</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>SSH指纹验证</source>
        <translation>Проверка отпечатка SSH</translation>
    </message>
    <message>
        <source>警告：%1 的主机密钥已改变！</source>
        <translation>Внимание: ключ хоста %1 изменился!</translation>
    </message>
    <message>
        <source>未知的地址: %1</source>
        <translation>Неизвестный хост: %1</translation>
    </message>
    <message>
        <source>指纹:%1</source>
        <translation>Отпечаток: %1</translation>
    </message>
    <message>
        <source>接受一次</source>
        <translation>Принять однократно</translation>
    </message>
    <message>
        <source>信任并保存</source>
        <translation>Доверять и сохранить</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>新建连接(&amp;N)</source>
        <translation>&amp;Новое подключение</translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation>Новое подключение</translation>
    </message>
    <message>
        <source>创建一个新的连接.</source>
        <translation>Создать новое подключение.</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>Экспорт конфигурации</translation>
    </message>
    <message>
        <source>导出已有的连接和配置.</source>
        <translation>Экспортировать сохранённые подключения и настройки.</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Импорт конфигурации</translation>
    </message>
    <message>
        <source>导入配置至VelmoShell.</source>
        <translation>Импортировать конфигурацию в VelmoShell.</translation>
    </message>
    <message>
        <source>日志留存</source>
        <translation>Журнал сеанса</translation>
    </message>
    <message>
        <source>留存后续终端输入和输出.</source>
        <translation>Записывать дальнейший ввод и вывод терминала.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>退出Velmoconsole应用程序.</source>
        <translation>Выйти из приложения VelmoShell.</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>拷贝已选择的文本.</source>
        <translation>Копировать выделенный текст.</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>粘贴已选择的文本到光标处.</source>
        <translation>Вставить выделенный текст в позицию курсора.</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Копировать и вставить</translation>
    </message>
    <message>
        <source>拷贝已选择的文本并粘贴到光标.</source>
        <translation>Скопировать выделенный текст и вставить его в позицию курсора.</translation>
    </message>
    <message>
        <source>全选/取消全选</source>
        <translation>Выделить всё/снять выделение</translation>
    </message>
    <message>
        <source>选择当前窗口所有文本或者取消选择当前窗口所有文本.</source>
        <translation>Выделить весь текст в текущем окне или снять выделение.</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Очистить буфер</translation>
    </message>
    <message>
        <source>清空缓冲区内容.</source>
        <translation>Очистить содержимое буфера.</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Очистить экран</translation>
    </message>
    <message>
        <source>清空屏幕显示内容.</source>
        <translation>Очистить содержимое экрана.</translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation>Строка меню</translation>
    </message>
    <message>
        <source>控制菜单栏是否显示.</source>
        <translation>Показать или скрыть строку меню.</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>控制工具栏是否显示.</source>
        <translation>Показать или скрыть панель инструментов.</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Менеджер подключений</translation>
    </message>
    <message>
        <source>进行连接管理.</source>
        <translation>Управление подключениями.</translation>
    </message>
    <message>
        <source>命令窗口</source>
        <translation>Окно команд</translation>
    </message>
    <message>
        <source>控制命令窗口是否显示.</source>
        <translation>Показать или скрыть окно команд.</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Параметры текущего подключения</translation>
    </message>
    <message>
        <source>修改当前连接配置.</source>
        <translation>Изменить параметры текущего подключения.</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Параметры подключения по умолчанию</translation>
    </message>
    <message>
        <source>修改默认连接配置.</source>
        <translation>Изменить параметры подключения по умолчанию.</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>修改全局配置.</source>
        <translation>Изменить общие настройки.</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>控制标签是否展示.</source>
        <translation>Показать или скрыть вкладки.</translation>
    </message>
    <message>
        <source>垂直平铺</source>
        <translation>Упорядочить вертикально</translation>
    </message>
    <message>
        <source>配置连接窗口为垂直平铺.</source>
        <translation>Расположить окна подключений вертикально.</translation>
    </message>
    <message>
        <source>水平平铺</source>
        <translation>Упорядочить горизонтально</translation>
    </message>
    <message>
        <source>配置连接窗口为水平平铺.</source>
        <translation>Расположить окна подключений горизонтально.</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>程序帮助说明文档.</source>
        <translation>Справочная документация программы.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>检查软件更新.</source>
        <translation>Проверить наличие обновлений программы.</translation>
    </message>
    <message>
        <source>关于维尔莫终端</source>
        <translation>О программе VelmoShell</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>Загрузить файлы</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Соединение разорвано</translation>
    </message>
    <message>
        <source>服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。
新指纹: %1</source>
        <translation>Ключ, присланный сервером, не совпадает с сохранённым отпечатком. Возможно, кто-то перехватывает это соединение.
Новый отпечаток: %1</translation>
    </message>
    <message>
        <source>正在连接 %1@%2:%3 ...</source>
        <translation>Подключение к %1@%2:%3 ...</translation>
    </message>
    <message>
        <source>启动更新程序...</source>
        <translation>Запуск программы обновления...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Terminal未打开，无法操作日志！</source>
        <translation>Терминал не открыт, управлять журналом невозможно!</translation>
    </message>
    <message>
        <source>连接异常，无法操作日志！</source>
        <translation>Ошибка соединения, управлять журналом невозможно!</translation>
    </message>
    <message>
        <source>Terminal未打开，无法打开对应sftp窗口！</source>
        <translation>Терминал не открыт, открыть окно SFTP невозможно!</translation>
    </message>
    <message>
        <source>连接异常，无法打开对应sftp窗口！</source>
        <translation>Ошибка соединения, открыть окно SFTP невозможно!</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即前往更新？</source>
        <translation>Доступна новая версия. Обновить сейчас?</translation>
    </message>
    <message>
        <source>去更新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>Подтверждение закрытия</translation>
    </message>
    <message>
        <source>仍有 %1 个会话处于连接状态，确定要退出吗？</source>
        <translation>Подключённых сеансов: %1. Всё равно выйти?</translation>
    </message>
    <message>
        <source>此会话仍处于连接状态，确定要关闭吗？</source>
        <translation>Этот сеанс ещё подключён. Всё равно закрыть?</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>不再询问</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>%1 秒后自动重新连接，按 Enter 键立即重新连接</source>
        <translation>Автоматическое переподключение через %1 с, нажмите Enter, чтобы переподключиться сейчас</translation>
    </message>
    <message>
        <source>按 Enter 键重新连接</source>
        <translation>Нажмите Enter, чтобы переподключиться</translation>
    </message>
    <message>
        <source>维尔莫终端</source>
        <translation>Терминал Velmo</translation>
    </message>
    <message>
        <source>双击左侧的会话即可连接，或者：</source>
        <translation>Дважды щёлкните сеанс слева, чтобы подключиться, или:</translation>
    </message>
    <message>
        <source>配置已导入：%1 个会话，%2 个文件夹。</source>
        <translation>Настройки импортированы: сеансов — %1, папок — %2.</translation>
    </message>
    <message>
        <source>隧道...</source>
        <translation>Туннели...</translation>
    </message>
    <message>
        <source>当前连接的端口转发及其状态</source>
        <translation>Перенаправления портов текущего соединения и их состояние</translation>
    </message>
    <message>
        <source>隧道</source>
        <translation>Туннели</translation>
    </message>
    <message>
        <source>请先打开一个连接。</source>
        <translation>Сначала откройте соединение.</translation>
    </message>
    <message>
        <source>广播输入：%1 个终端接收</source>
        <translation>Трансляция ввода, принимающих терминалов: %1</translation>
    </message>
    <message>
        <source>停止广播</source>
        <translation>Остановить трансляцию</translation>
    </message>
    <message>
        <source>“%1”已断开，不再接收广播</source>
        <translation>«%1» отключён и больше не получает трансляцию</translation>
    </message>
    <message>
        <source>本地终端</source>
        <translation>Локальный терминал</translation>
    </message>
    <message>
        <source>在本机打开一个登录 shell.</source>
        <translation>Открыть оболочку входа на этом компьютере.</translation>
    </message>
    <message>
        <source>广播输入</source>
        <translation>Трансляция ввода</translation>
    </message>
    <message>
        <source>广播输入 (Ctrl+Shift+B)</source>
        <translation>Трансляция ввода (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>在一个终端中输入的内容同时发送到所有接收广播的终端.</source>
        <translation>Ввод в одном терминале одновременно отправляется во все принимающие терминалы.</translation>
    </message>
    <message>
        <source>本地终端没有文件传输窗口。</source>
        <translation>У локального терминала нет окна передачи файлов.</translation>
    </message>
    <message>
        <source>无法启动 shell %1：%2</source>
        <translation>Не удалось запустить оболочку %1: %2</translation>
    </message>
    <message>
        <source>shell 以状态 %1 退出</source>
        <translation>Оболочка завершилась с кодом %1</translation>
    </message>
    <message>
        <source>本地 shell 已退出</source>
        <translation>Локальная оболочка завершилась</translation>
    </message>
    <message>
        <source>按 Enter 键重新启动 shell</source>
        <translation>Нажмите Enter, чтобы перезапустить оболочку</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Сохранённые команды</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>Не удалось сохранить сеансы (%1): %2</translation>
    </message>
    <message>
        <source>锁定已保存的密码</source>
        <translation>Заблокировать сохранённые пароли</translation>
    </message>
    <message>
        <source>从内存中清除主密钥，下次需要时再询问.</source>
        <translation>Удаляет главный ключ из памяти; при следующей необходимости он будет запрошен снова.</translation>
    </message>
    <message>
        <source>主密码…</source>
        <translation>Мастер-пароль…</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Мастер-пароль</translation>
    </message>
    <message>
        <source>设置或更改保护已保存密码的主密码.</source>
        <translation>Задаёт или меняет мастер-пароль, защищающий сохранённые пароли.</translation>
    </message>
    <message>
        <source>本地终端没有隧道。</source>
        <translation>У локального терминала нет туннелей.</translation>
    </message>
</context>
<context>
    <name>MasterKeyDialog</name>
    <message>
        <source>主密码保护已保存的会话密码、密钥密码短语和密钥文件路径。请输入主密码以使用它们。</source>
        <translation>Мастер-пароль защищает сохранённые пароли сеансов, парольные фразы ключей и пути к файлам ключей. Введите мастер-пароль, чтобы пользоваться ими.</translation>
    </message>
    <message>
        <source>没有可用的桌面密钥环。请设置一个主密码来保护已保存的会话密码、密钥密码短语和密钥文件路径。每次启动时会询问一次。</source>
        <translation>Связка ключей рабочего стола недоступна. Задайте мастер-пароль для защиты сохранённых паролей сеансов, парольных фраз ключей и путей к файлам ключей. Он будет запрашиваться один раз при каждом запуске.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将移出设置文件。没有可用的桌面密钥环，请设置一个主密码来保护它。每次启动时会询问一次。</source>
        <translation>Главный ключ, защищающий сохранённые пароли, переносится из файла настроек. Связка ключей рабочего стола недоступна; задайте мастер-пароль для его защиты. Он будет запрашиваться один раз при каждом запуске.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将不再保存在桌面密钥环中，而由主密码保护。每次启动时会询问一次。</source>
        <translation>Главный ключ, защищающий сохранённые пароли, больше не будет храниться в связке ключей рабочего стола, а будет защищён мастер-паролем. Он будет запрашиваться один раз при каждом запуске.</translation>
    </message>
    <message>
        <source>请输入当前主密码和新主密码。会话文件不会改动。</source>
        <translation>Введите текущий и новый мастер-пароль. Файлы сеансов не изменяются.</translation>
    </message>
    <message>
        <source>请设置新的主密码。之前保存的密码已无法恢复。</source>
        <translation>Задайте новый мастер-пароль. Ранее сохранённые пароли восстановить нельзя.</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Мастер-пароль</translation>
    </message>
    <message>
        <source>主密码：</source>
        <translation>Мастер-пароль:</translation>
    </message>
    <message>
        <source>当前主密码：</source>
        <translation>Текущий мастер-пароль:</translation>
    </message>
    <message>
        <source>新主密码：</source>
        <translation>Новый мастер-пароль:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Повторите:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>忘记主密码…</source>
        <translation>Забыли мастер-пароль…</translation>
    </message>
    <message>
        <source>主密码不能为空。</source>
        <translation>Мастер-пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>两次输入的主密码不一致。</source>
        <translation>Мастер-пароли не совпадают.</translation>
    </message>
    <message>
        <source>没有主密码就无法打开已保存的会话密码、密钥密码短语和密钥文件路径，它们将会丢失；会话本身会保留。

要设置新的主密码并从头开始吗？</source>
        <translation>Без мастер-пароля сохранённые пароли сеансов, парольные фразы ключей и пути к файлам ключей открыть нельзя, и они будут потеряны; сами сеансы сохранятся.

Задать новый мастер-пароль и начать заново?</translation>
    </message>
    <message>
        <source>主密码不正确。</source>
        <translation>Неверный мастер-пароль.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：它可能已被锁定，也可能已丢失这个主密钥。若已锁定，请解锁后重新启动本程序。

若已丢失，已保存的会话密码、密钥密码短语和密钥文件路径无法恢复，会话本身会保留。要用新的主密钥从头开始吗？</source>
        <translation>Связка ключей рабочего стола не выдала главный ключ, защищающий сохранённые пароли: возможно, она заблокирована или потеряла этот ключ. Если она заблокирована, разблокируйте её и запустите программу снова.

Если ключ потерян, сохранённые пароли сеансов, парольные фразы ключей и пути к файлам ключей восстановить нельзя; сами сеансы сохранятся. Начать заново с новым главным ключом?</translation>
    </message>
    <message>
        <source>无法保存保护密码的主密钥：%1
本次运行中不会保存新的密码。</source>
        <translation>Не удалось сохранить главный ключ, защищающий пароли: %1
В этом запуске новые пароли сохраняться не будут.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：%1
本次运行中已保存的密码不可用，会话本身不受影响。</source>
        <translation>Связка ключей рабочего стола не выдала главный ключ, защищающий сохранённые пароли: %1
В этом запуске сохранённые пароли недоступны; сами сеансы не затронуты.</translation>
    </message>
    <message>
        <source>无法把主密钥移出设置文件：%1
主密钥仍留在原处，已保存的密码照常可用。下次启动时会再试一次。</source>
        <translation>Не удалось перенести главный ключ из файла настроек: %1
Главный ключ остался на месте, сохранённые пароли работают как прежде. При следующем запуске будет новая попытка.</translation>
    </message>
    <message>
        <source>保存主密钥的文件已损坏：%1
已保存的密码本次不可用，文件未被改动。</source>
        <translation>Файл с главным ключом повреждён: %1
Сохранённые пароли в этот раз недоступны; файл не изменён.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
</context>
<context>
    <name>PortForwarder</name>
    <message>
        <source>无法监听 %1:%2：%3</source>
        <translation>не удаётся слушать %1:%2: %3</translation>
    </message>
    <message>
        <source>服务器拒绝在 %1:%2 监听（可能禁用了端口转发）</source>
        <translation>сервер отказался слушать %1:%2 (возможно, перенаправление портов отключено)</translation>
    </message>
    <message>
        <source>服务器无法在 %1:%2 监听：%3</source>
        <translation>сервер не может слушать %1:%2: %3</translation>
    </message>
    <message>
        <source>无法连接到 %1:%2：%3</source>
        <translation>не удаётся подключиться к %1:%2: %3</translation>
    </message>
    <message>
        <source>SOCKS 请求无效：%1</source>
        <translation>неверный запрос SOCKS: %1</translation>
    </message>
    <message>
        <source>服务器无法连接到 %1:%2：%3</source>
        <translation>сервер не может подключиться к %1:%2: %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unable to load document.</source>
        <translation>Не удалось загрузить документ.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SavedCommandsPanel</name>
    <message>
        <source>新建</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>发送到当前终端</source>
        <translation>Отправить в текущий терминал</translation>
    </message>
    <message>
        <source>发送到广播终端</source>
        <translation>Отправить в терминалы трансляции</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Сохранённые команды</translation>
    </message>
    <message>
        <source>用 {{名称}} 标出发送前要填写的部分，例如 tail -n 100 {{文件}}</source>
        <translation>Отметьте {{имя}} то, что заполняется перед отправкой, например tail -n 100 {{файл}}</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>名称和命令都不能为空。</source>
        <translation>Имя и команда не могут быть пустыми.</translation>
    </message>
    <message>
        <source>发送前请填写：</source>
        <translation>Заполните перед отправкой:</translation>
    </message>
    <message>
        <source>还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。</source>
        <translation>Сохранённых команд пока нет. Нажмите «Создать», чтобы сохранить часто используемую команду, а затем дважды щёлкните её, чтобы отправить в терминал.</translation>
    </message>
</context>
<context>
    <name>SessionAuthFields</name>
    <message>
        <source>自动（代理、密钥、密码）</source>
        <translation>Автоматически (агент, ключи, пароль)</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>密钥文件</source>
        <translation>Файл ключа</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>选择私钥文件</source>
        <translation>Выберите файл закрытого ключа</translation>
    </message>
    <message>
        <source>私钥文件路径</source>
        <translation>Путь к файлу закрытого ключа</translation>
    </message>
</context>
<context>
    <name>SessionManager</name>
    <message>
        <source>确认</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>删除会话？</source>
        <translation>Удалить сеанс?</translation>
    </message>
    <message>
        <source>重命名文件夹</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>删除此文件夹和所有内部会话？</source>
        <translation>Удалить эту папку и все сеансы в ней?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>Не удалось создать папку</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>删除文件夹</source>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>Новый сеанс</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>从 ~/.ssh/config 导入</source>
        <translation>Импорт из ~/.ssh/config</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>已从 ~/.ssh/config 导入 %1 个会话到文件夹 %2。</source>
        <translation>Импортировано сеансов из ~/.ssh/config в папку %2: %1.</translation>
    </message>
    <message>
        <source>无法移动</source>
        <translation>Невозможно переместить</translation>
    </message>
    <message>
        <source>目标位置已有同名项目，或文件无法移动，以下项目留在原处：
%1</source>
        <translation>В месте назначения уже есть элемент с таким именем, или файл не удалось переместить. Эти элементы остаются на месте:
%1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>此文件夹中已有名为 %1 的会话。</source>
        <translation>В этой папке уже есть сеанс с именем %1.</translation>
    </message>
    <message>
        <source>会话名称“%1”太长（最多 %2 字节），会话未保存。</source>
        <translation>Имя сеанса «%1» слишком длинное (не более %2 байт), сеанс не сохранён.</translation>
    </message>
    <message>
        <source>无法保存会话“%1”。</source>
        <translation>Не удалось сохранить сеанс «%1».</translation>
    </message>
    <message>
        <source>正在从 ~/.ssh/config 导入会话…</source>
        <translation>Импорт сеансов из ~/.ssh/config…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>Не удалось сохранить сеансы (%1): %2</translation>
    </message>
</context>
<context>
    <name>SessionTunnelFields</name>
    <message>
        <source>跳板机：</source>
        <translation>Промежуточные узлы:</translation>
    </message>
    <message>
        <source>会话名称或 用户@主机:端口，多个按顺序用逗号分隔</source>
        <translation>имя сеанса или пользователь@узел:порт, несколько по порядку через запятую</translation>
    </message>
    <message>
        <source>端口转发：</source>
        <translation>Перенаправления портов:</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>监听地址</source>
        <translation>Адрес прослушивания</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Порт прослушивания</translation>
    </message>
    <message>
        <source>目标主机</source>
        <translation>Целевой узел</translation>
    </message>
    <message>
        <source>目标端口</source>
        <translation>Целевой порт</translation>
    </message>
    <message>
        <source>添加转发</source>
        <translation>Добавить перенаправление</translation>
    </message>
    <message>
        <source>删除转发</source>
        <translation>Удалить перенаправление</translation>
    </message>
    <message>
        <source>X11 转发（远程图形程序显示在本机）</source>
        <translation>Перенаправление X11 (удалённые графические программы показываются на этом компьютере)</translation>
    </message>
    <message>
        <source>只转发端口，不打开终端</source>
        <translation>Только перенаправлять порты, не открывать терминал</translation>
    </message>
    <message>
        <source>端口转发</source>
        <translation>Перенаправления портов</translation>
    </message>
    <message>
        <source>第 %1 行的端口转发不完整或端口无效。</source>
        <translation>Перенаправление в строке %1 заполнено не полностью или порт неверен.</translation>
    </message>
    <message>
        <source>转发 %1 将在 %2 上监听，其他计算机也可能通过它连接。仍要这样设置吗？</source>
        <translation>Перенаправление %1 будет слушать %2, и через него смогут подключаться и другие компьютеры. Всё равно настроить так?</translation>
    </message>
    <message>
        <source>本地 (-L)</source>
        <translation>Локальное (-L)</translation>
    </message>
    <message>
        <source>远程 (-R)</source>
        <translation>Удалённое (-R)</translation>
    </message>
    <message>
        <source>动态 SOCKS (-D)</source>
        <translation>Динамическое SOCKS (-D)</translation>
    </message>
</context>
<context>
    <name>SftpDialog</name>
    <message>
        <source>SFTP - %1</source>
        <translation>SFTP - %1</translation>
    </message>
    <message>
        <source>连接: %1</source>
        <translation>Подключение: %1</translation>
    </message>
</context>
<context>
    <name>SftpWorker</name>
    <message>
        <source>无法连接到 %1:%2</source>
        <translation>Не удалось подключиться к %1:%2</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>Ключ хоста не принят</translation>
    </message>
    <message>
        <source>SFTP连接无效</source>
        <translation>Недействительное соединение SFTP</translation>
    </message>
    <message>
        <source>本地文件不存在</source>
        <translation>Локальный файл не существует</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Ошибка отправки</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Ошибка скачивания</translation>
    </message>
    <message>
        <source>本地目录不存在</source>
        <translation>Локальная папка не существует</translation>
    </message>
    <message>
        <source>文件夹上传失败</source>
        <translation>Ошибка отправки папки</translation>
    </message>
    <message>
        <source>无法创建本地目录</source>
        <translation>Не удалось создать локальную папку</translation>
    </message>
    <message>
        <source>文件夹下载失败</source>
        <translation>Ошибка скачивания папки</translation>
    </message>
    <message>
        <source>上传 %1</source>
        <translation>Загрузка на сервер %1</translation>
    </message>
    <message>
        <source>下载 %1</source>
        <translation>Скачивание %1</translation>
    </message>
    <message>
        <source>上传目录 %1</source>
        <translation>Загрузка папки на сервер %1</translation>
    </message>
    <message>
        <source>下载文件夹 %1</source>
        <translation>Скачивание папки %1</translation>
    </message>
    <message>
        <source>文件夹中的条目超过 %1 个，下载已停止</source>
        <translation>В папке больше %1 элементов; скачивание остановлено</translation>
    </message>
    <message>
        <source>文件夹层级超过 %1 层，下载已停止</source>
        <translation>Вложенность папки больше %1 уровней; скачивание остановлено</translation>
    </message>
    <message>
        <source>本地已有同名的符号链接：%1</source>
        <translation>Локально уже есть символическая ссылка с таким именем: %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>无法完整读取远程文件夹 %1，下载已停止</source>
        <translation>Не удалось полностью прочитать удалённую папку %1, загрузка остановлена</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>连接被拒绝：%1</source>
        <translation>В соединении отказано: %1</translation>
    </message>
    <message>
        <source>找不到主机：%1</source>
        <translation>Узел не найден: %1</translation>
    </message>
    <message>
        <source>连接超时：%1</source>
        <translation>Время ожидания соединения истекло: %1</translation>
    </message>
    <message>
        <source>无法连接到 %1：%2</source>
        <translation>Не удаётся подключиться к %1: %2</translation>
    </message>
    <message>
        <source>SSH握手失败：%1</source>
        <translation>Ошибка установления SSH-соединения: %1</translation>
    </message>
    <message>
        <source>登录失败。服务器接受：%1；已尝试：%2</source>
        <translation>Не удалось войти. Сервер принимает: %1; испробовано: %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>无法打开终端：%1</source>
        <translation>Не удаётся открыть терминал: %1</translation>
    </message>
    <message>
        <source>未设置密钥文件</source>
        <translation>файл ключа не задан</translation>
    </message>
    <message>
        <source>没有代理</source>
        <translation>нет агента</translation>
    </message>
    <message>
        <source>密钥被拒绝</source>
        <translation>ключ отклонён</translation>
    </message>
    <message>
        <source>代理中没有密钥</source>
        <translation>в агенте нет ключей</translation>
    </message>
    <message>
        <source>无法读取密钥文件</source>
        <translation>файл ключа не читается</translation>
    </message>
    <message>
        <source>需要密码短语</source>
        <translation>нужна парольная фраза</translation>
    </message>
    <message>
        <source>密码短语错误</source>
        <translation>неверная парольная фраза</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>回答被拒绝</source>
        <translation>ответы отклонены</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>пароль отклонён</translation>
    </message>
    <message>
        <source>没有保存密码</source>
        <translation>пароль не сохранён</translation>
    </message>
    <message>
        <source>主机密钥已改变，连接未建立</source>
        <translation>Ключ узла изменился; соединение не установлено</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>Ключ узла не принят</translation>
    </message>
    <message>
        <source>%1:%2 在 %3 秒内未完成 SSH 握手</source>
        <translation>%1:%2 не завершил согласование SSH за %3 с</translation>
    </message>
    <message>
        <source>服务器已 %1 秒无应答</source>
        <translation>нет ответа от сервера %1 с</translation>
    </message>
    <message>
        <source>跳板机 %1/%2：%3</source>
        <translation>промежуточный узел %1 из %2: %3</translation>
    </message>
    <message>
        <source>%1：无法连接到下一跳 %2:%3（%4）</source>
        <translation>%1: не удаётся подключиться к следующему узлу %2:%3 (%4)</translation>
    </message>
    <message>
        <source>目标主机：%1</source>
        <translation>целевой узел: %1</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>选择日志文件保存路径</source>
        <translation>Выберите, куда сохранить файл журнала</translation>
    </message>
    <message>
        <source>日志文件 (*.log);;所有文件 (*)</source>
        <translation>Файлы журнала (*.log);;Все файлы (*)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>未选择日志文件，是否取消开启日志？</source>
        <translation>Файл журнала не выбран. Отменить включение журнала?</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Копировать и вставить</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Очистить буфер</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Очистить экран</translation>
    </message>
    <message>
        <source>确认粘贴</source>
        <translation>Подтверждение вставки</translation>
    </message>
    <message>
        <source>要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？</source>
        <translation>Вставляемый текст содержит строк: %1, и каждая строка сразу выполнится как команда. Отправить?</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>无法打开日志文件：%1
%2</source>
        <translation>Не удаётся открыть файл журнала: %1
%2</translation>
    </message>
    <message>
        <source>广播接收中</source>
        <translation>Получает трансляцию</translation>
    </message>
    <message>
        <source>未接收广播</source>
        <translation>Не получает трансляцию</translation>
    </message>
    <message>
        <source>点击后此终端不再接收广播输入</source>
        <translation>Нажмите, чтобы этот терминал перестал получать транслируемый ввод</translation>
    </message>
    <message>
        <source>点击后此终端也接收广播输入</source>
        <translation>Нажмите, чтобы этот терминал тоже получал транслируемый ввод</translation>
    </message>
</context>
<context>
    <name>TunnelsDialog</name>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Слушает</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Соединения</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>隧道 - %1</source>
        <translation>Туннели - %1</translation>
    </message>
    <message>
        <source>此会话没有端口转发。可在会话设置中添加。</source>
        <translation>У этого сеанса нет перенаправлений портов. Их можно добавить в настройках сеанса.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>Локальное</translation>
    </message>
    <message>
        <source>远程</source>
        <translation>Удалённое</translation>
    </message>
    <message>
        <source>服务器 %1</source>
        <translation>сервер %1</translation>
    </message>
    <message>
        <source>动态</source>
        <translation>Динамическое</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>正在监听</source>
        <translation>Слушает</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>正在检查更新...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>发现新版本:</source>
        <translation>Доступна новая версия:</translation>
    </message>
    <message>
        <source>更新时间:</source>
        <translation>Дата выпуска:</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>✔ 发现新版本:</source>
        <translation>✔ Доступна новая версия:</translation>
    </message>
    <message>
        <source>🕒 更新时间:</source>
        <translation>🕒 Дата выпуска:</translation>
    </message>
    <message>
        <source>—— 更新内容 ——</source>
        <translation>—— Что нового ——</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>У вас уже последняя версия</translation>
    </message>
    <message>
        <source>✔ 未检测到新版本</source>
        <translation>✔ Новых версий не найдено</translation>
    </message>
    <message>
        <source>✅ 下载完成: </source>
        <translation>✅ Загрузка завершена: </translation>
    </message>
    <message>
        <source>更新下载完成</source>
        <translation>Обновление загружено</translation>
    </message>
    <message>
        <source>更新包已下载完成，是否立即重启并安装？</source>
        <translation>Пакет обновления загружен. Перезапустить программу и установить его сейчас?</translation>
    </message>
    <message>
        <source>🔄 用户确认立即安装，正在重启更新...</source>
        <translation>🔄 Установка подтверждена, перезапуск для обновления...</translation>
    </message>
    <message>
        <source>⏸️ 用户选择暂不安装</source>
        <translation>⏸️ Установка отложена</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>🚀 开始下载更新包...</source>
        <translation>🚀 Начинается загрузка пакета обновления...</translation>
    </message>
    <message>
        <source>开始检查更新...</source>
        <translation>Начинается проверка обновлений...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>Не удалось проверить обновления</translation>
    </message>
    <message>
        <source>%1% 已下载 (%2 / %3)</source>
        <translation>Загружено %1% (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>❌ 无效的更新地址: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Недопустимый адрес обновления: %1. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>网络请求失败，重试中...</source>
        <translation>Сетевой запрос не выполнен, повторная попытка...</translation>
    </message>
    <message>
        <source>❌ 网络错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Ошибка сети: %1. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>❌ 无效的JSON响应，请稍后再试或联系技术支持。</source>
        <translation>❌ Недопустимый ответ JSON. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>❌ Manifest下载错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Ошибка загрузки манифеста: %1. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>❌ manifest JSON异常，请稍后再试或联系技术支持。</source>
        <translation>❌ Некорректный JSON манифеста. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>没有适用于该平台的软件包: %1,请联系开发人员获取支持。</source>
        <translation>Нет пакета для этой платформы: %1. Обратитесь к разработчикам.</translation>
    </message>
    <message>
        <source>❌ Manifest路径为空，请稍后再试或联系技术支持。</source>
        <translation>❌ Путь к манифесту пуст. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。</source>
        <translation>❌ Не удалось проверить обновления после нескольких попыток. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>❌ 下载URL为空，请稍后再试或联系技术支持。</source>
        <translation>❌ URL загрузки пуст. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>❌ 无法写入文件，请检查文件权限或联系技术支持。</source>
        <translation>❌ Не удаётся записать файл. Проверьте права доступа к файлу или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>开始下载更新包...</source>
        <translation>Начинается загрузка пакета обновления...</translation>
    </message>
    <message>
        <source>❌ 下载错误%1，请稍后再试或联系技术支持。</source>
        <translation>❌ Ошибка загрузки: %1. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>❌ HTTP错误：%1，请稍后再试或联系技术支持。</source>
        <translation>❌ Ошибка HTTP: %1. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。</source>
        <translation>Контрольная сумма не совпадает! Ожидалось: %1, получено: %2. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>✅ 下载更新文件成功！</source>
        <translation>✅ Файл обновления успешно загружен!</translation>
    </message>
    <message>
        <source>文件路径：%1</source>
        <translation>Путь к файлу: %1</translation>
    </message>
    <message>
        <source>❌ 未找到更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Программа обновления не найдена: %1. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Не удаётся запустить программу обновления: %1. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。</source>
        <translation>❌ Пакет обновления отклонён: у него нет подписанной контрольной суммы. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>❌ 更新地址必须使用 https: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Адрес обновления должен использовать https: %1. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Сведения об обновлении не имеют действительной подписи и отклонены: %1. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>❌ 更新信息超过 %1 KB，已拒绝: %2，请稍后再试或联系技术支持。</source>
        <translation>❌ Сведения об обновлении больше %1 КБ и отклонены: %2. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>❌ 更新包超过 %1 字节，已停止下载，请稍后再试或联系技术支持。</source>
        <translation>❌ Пакет обновления больше %1 байт, загрузка остановлена. Повторите попытку позже или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>正在下载 %1 (%2)</source>
        <translation>Загрузка: %1 (%2)</translation>
    </message>
    <message>
        <source>正在下载 %1% (%2/%3, %4)</source>
        <translation>Загрузка: %1% (%2/%3, %4)</translation>
    </message>
</context>
<context>
    <name>configDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Параметры текущего подключения</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Параметры подключения по умолчанию</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>Имя подключения:</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>主题:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>字体大小:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <source>发送命令:</source>
        <translation>Отправка команды:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>连接名称不能为空，请输入连接名称！</source>
        <translation>Имя подключения не может быть пустым. Введите имя подключения!</translation>
    </message>
    <message>
        <source>关闭已连接的会话前询问</source>
        <translation>Спрашивать перед закрытием подключённых сеансов</translation>
    </message>
    <message>
        <source>断线后自动重新连接</source>
        <translation>Автоматически переподключаться при обрыве связи</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>保活间隔（秒）:</source>
        <translation>Интервал keepalive (с):</translation>
    </message>
    <message>
        <source>选中即复制，鼠标中键粘贴</source>
        <translation>Копировать при выделении, вставлять средней кнопкой мыши</translation>
    </message>
    <message>
        <source>字体:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>Вход:</translation>
    </message>
    <message>
        <source>同时传输的文件数:</source>
        <translation>Одновременно передаваемых файлов:</translation>
    </message>
    <message>
        <source>传输窗口“用编辑器打开”远程文件时运行的命令，例如 gedit {file}。{file} 代表本地副本，命令中没有 {file} 时副本加在末尾；含空格的部分用双引号括起来。留空则用 xdg-open。</source>
        <translation>Команда, которую окно передачи запускает для «Открыть в редакторе» удалённого файла, например gedit {file}. {file} обозначает локальную копию; без {file} копия добавляется в конец. Части с пробелами заключайте в двойные кавычки. Пусто: xdg-open.</translation>
    </message>
    <message>
        <source>编辑器命令:</source>
        <translation>Команда редактора:</translation>
    </message>
</context>
<context>
    <name>sftpDialog</name>
    <message>
        <source>本地路径</source>
        <translation>Локальный путь</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>远程路径</source>
        <translation>Удалённый путь</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>刷新远端文件</source>
        <translation>Обновить удалённые файлы</translation>
    </message>
    <message>
        <source>刷新本地文件</source>
        <translation>Обновить локальные файлы</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>Локальные файлы</translation>
    </message>
    <message>
        <source>SFTP连接失败：%1</source>
        <translation>Ошибка подключения SFTP: %1</translation>
    </message>
    <message>
        <source>已跳过不安全的远程文件名（%1）：%2</source>
        <translation>Пропущены небезопасные имена удалённых файлов (%1): %2</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>切换本地目录：%1</source>
        <translation>Локальная папка: %1</translation>
    </message>
    <message>
        <source>上传 %1 到 %2</source>
        <translation>Отправка %1 в %2</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>切换远程目录：%1</source>
        <translation>Удалённая папка: %1</translation>
    </message>
    <message>
        <source>下载: %1 -&gt; %2</source>
        <translation>Скачивание: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>暂时不支持从外部拖拽远程文件，请双击要上传的文件或者是点击上传按钮</source>
        <translation>Перетаскивание удалённых файлов извне пока не поддерживается; дважды щёлкните файл для отправки или нажмите кнопку «Отправить»</translation>
    </message>
    <message>
        <source>上传任务启动失败: %1</source>
        <translation>Не удалось начать отправку: %1</translation>
    </message>
    <message>
        <source>传输队列</source>
        <translation>Очередь передачи</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>目的地址</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>传输速度</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>准备中</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>传输中</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>Показывать скрытые файлы</translation>
    </message>
    <message>
        <source>已拒绝下载 %1：这个名称不能用作本地文件名</source>
        <translation>Скачивание %1 отклонено: это имя нельзя использовать как имя локального файла</translation>
    </message>
    <message>
        <source>传输失败：%1（%2）</source>
        <translation>Ошибка передачи: %1 (%2)</translation>
    </message>
    <message>
        <source>取消传输</source>
        <translation>Отменить передачу</translation>
    </message>
    <message>
        <source>正在取消</source>
        <translation>Отмена…</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>目标位置已有同名文件：
%1</source>
        <translation>В месте назначения уже есть файл с таким именем:
%1</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>全部应用</source>
        <translation>Применить ко всем</translation>
    </message>
    <message>
        <source>传输尚未完成</source>
        <translation>Передачи ещё идут</translation>
    </message>
    <message>
        <source>还有 %1 个传输没有完成。关闭窗口会取消它们。</source>
        <translation>Не завершено передач: %1. Закрытие окна отменит их.</translation>
    </message>
    <message>
        <source>取消传输并关闭</source>
        <translation>Отменить и закрыть</translation>
    </message>
    <message>
        <source>继续传输</source>
        <translation>Продолжить передачу</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>远程文件夹 %1 未能完整列出，显示的条目不全</source>
        <translation>Не удалось полностью получить список удалённой папки %1, показаны не все элементы</translation>
    </message>
    <message>
        <source>未完成的传输</source>
        <translation>Незавершённые передачи</translation>
    </message>
    <message>
        <source>上次有 %1 个传输没有完成。现在继续吗？</source>
        <translation>В прошлый раз не завершено передач: %1. Продолжить сейчас?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Отказаться</translation>
    </message>
    <message>
        <source>属性 - %1</source>
        <translation>Свойства - %1</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>符号链接（指向%1）</source>
        <translation>Символическая ссылка (на: %1)</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>修改时间：</source>
        <translation>Изменён:</translation>
    </message>
    <message>
        <source>访问时间：</source>
        <translation>Открыт:</translation>
    </message>
    <message>
        <source>所有者：</source>
        <translation>Владелец:</translation>
    </message>
    <message>
        <source>组：</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Выполнение</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>组</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>其他人</source>
        <translation>Остальные</translation>
    </message>
    <message>
        <source>八进制：</source>
        <translation>Восьмеричное:</translation>
    </message>
    <message>
        <source>符号链接</source>
        <translation>Символическая ссылка</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>已创建 %1</source>
        <translation>Создано: %1</translation>
    </message>
    <message>
        <source>无法创建 %1</source>
        <translation>Не удалось создать %1</translation>
    </message>
    <message>
        <source>已修改 %1 的权限</source>
        <translation>Права доступа %1 изменены</translation>
    </message>
    <message>
        <source>服务器拒绝修改 %1 的权限</source>
        <translation>Сервер отказался изменить права доступа %1</translation>
    </message>
    <message>
        <source>“%1”不能用作名称</source>
        <translation>«%1» нельзя использовать как имя</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>清除已完成</source>
        <translation>Убрать завершённые</translation>
    </message>
    <message>
        <source>已拒绝打开 %1：这个名称不能用作本地文件名</source>
        <translation>Открытие %1 отклонено: это имя нельзя использовать как имя локального файла</translation>
    </message>
    <message>
        <source>无法创建存放 %1 的临时文件夹</source>
        <translation>Не удалось создать временную папку для %1</translation>
    </message>
    <message>
        <source>正在打开 %1</source>
        <translation>Открывается %1</translation>
    </message>
    <message>
        <source>无法打开 %1：服务器上读不到这个文件</source>
        <translation>Не удалось открыть %1: сервер не даёт прочитать этот файл</translation>
    </message>
    <message>
        <source>已上传 %1</source>
        <translation>%1 загружен на сервер</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>本地副本已换成服务器上的 %1</source>
        <translation>Локальная копия заменена файлом %1 с сервера</translation>
    </message>
    <message>
        <source>无法取回 %1：%2</source>
        <translation>Не удалось снова получить %1: %2</translation>
    </message>
    <message>
        <source>上传 %1 失败：%2</source>
        <translation>Не удалось загрузить %1 на сервер: %2</translation>
    </message>
    <message>
        <source>无法读取 %1 的本地副本</source>
        <translation>Не удалось прочитать локальную копию %1</translation>
    </message>
    <message>
        <source>远程文件已被修改</source>
        <translation>Удалённый файл изменён</translation>
    </message>
    <message>
        <source>服务器上的 %1 在打开之后被修改过。
要用编辑器保存的内容覆盖它吗？</source>
        <translation>%1 был изменён на сервере после открытия.
Перезаписать его тем, что сохранил редактор?</translation>
    </message>
    <message>
        <source>覆盖远程文件</source>
        <translation>Перезаписать удалённый файл</translation>
    </message>
    <message>
        <source>保留远程文件</source>
        <translation>Оставить удалённый файл</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>没有上传 %1：服务器上的文件已被修改</source>
        <translation>%1 не загружен: файл на сервере изменён</translation>
    </message>
    <message>
        <source>无法启动编辑器：%1</source>
        <translation>Не удалось запустить редактор: %1</translation>
    </message>
    <message>
        <source>已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口</source>
        <translation>%1 открыт в редакторе; каждое сохранение загружается на сервер, пока это окно открыто</translation>
    </message>
    <message>
        <source>用编辑器打开</source>
        <translation>Открыть в редакторе</translation>
    </message>
    <message>
        <source>正在上传 %1 的最后一次保存，完成后关闭窗口</source>
        <translation>Отправляется последнее сохранение %1; окно закроется после этого</translation>
    </message>
    <message>
        <source>无法保留 %1 的本地副本</source>
        <translation>Не удалось сохранить локальную копию %1</translation>
    </message>
    <message>
        <source>%1 的修改没有上传，已保存在 %2</source>
        <translation>Изменения %1 не отправлены; они сохранены в %2</translation>
    </message>
    <message>
        <source>修改没有上传</source>
        <translation>Изменения не отправлены</translation>
    </message>
    <message>
        <source>编辑器中的这些修改没有上传到服务器，已保存在本机：
%1</source>
        <translation>Эти изменения из редактора не попали на сервер и сохранены на этом компьютере:
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>从编辑器保存到 %1</source>
        <translation>Сохранено из редактора в %1</translation>
    </message>
    <message>
        <source>编辑器中的副本换成服务器上的内容</source>
        <translation>Замена копии в редакторе содержимым с сервера</translation>
    </message>
</context>
<context>
    <name>sshInitDialog</name>
    <message>
        <source>例如：192.168.1.10</source>
        <translation>например, 192.168.1.10</translation>
    </message>
    <message>
        <source>默认 22</source>
        <translation>По умолчанию 22</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>主机和用户名不能为空！</source>
        <translation>Хост и имя пользователя не могут быть пустыми!</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>Вход:</translation>
    </message>
    <message>
        <source>登录成功后保存为会话</source>
        <translation>Сохранить как сеанс после успешного входа</translation>
    </message>
    <message>
        <source>跳板机与端口转发</source>
        <translation>Промежуточные узлы и перенаправления портов</translation>
    </message>
</context>
</TS>
