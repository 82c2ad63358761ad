<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 VelmoShell</source>
        <translation>Acerca de VelmoShell</translation>
    </message>
    <message>
        <source>安全的终端连接管理软件</source>
        <translation>Software seguro de gestión de conexiones de terminal</translation>
    </message>
    <message>
        <source>用户许可协议</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>开源组件声明</source>
        <translation>Avisos de componentes de código abierto</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>版本: %1</source>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>BackupPassphraseDialog</name>
    <message>
        <source>备份口令</source>
        <translation>Frase de contraseña de la copia</translation>
    </message>
    <message>
        <source>备份中的会话密码、密钥密码短语和密钥文件路径将由这个口令保护。在任何电脑上，只有知道口令才能导入它们。</source>
        <translation>Las contraseñas de sesión, las frases de contraseña de las claves y las rutas de los archivos de clave de la copia quedarán protegidas con esta frase. En cualquier equipo solo podrán importarse con ella.</translation>
    </message>
    <message>
        <source>这个备份中的会话密码、密钥密码短语和密钥文件路径受口令保护。请输入导出时设置的口令。</source>
        <translation>Las contraseñas de sesión, las frases de contraseña de las claves y las rutas de los archivos de clave de esta copia están protegidas con una frase. Introduzca la frase elegida al exportarla.</translation>
    </message>
    <message>
        <source>口令：</source>
        <translation>Frase:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>导出时不含已保存的密码</source>
        <translation>Exportar sin las contraseñas guardadas</translation>
    </message>
    <message>
        <source>导入时不含已保存的密码</source>
        <translation>Importar sin las contraseñas guardadas</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>口令不能为空。</source>
        <translation>La frase no puede estar vacía.</translation>
    </message>
    <message>
        <source>两次输入的口令不一致。</source>
        <translation>Las dos frases no coinciden.</translation>
    </message>
    <message>
        <source>备份口令不正确，未导入任何内容。</source>
        <translation>La frase de la copia no es correcta; no se ha importado nada.</translation>
    </message>
    <message>
        <source>备份中受保护的部分已损坏，未导入任何内容。</source>
        <translation>La parte protegida de la copia está dañada; no se ha importado nada.</translation>
    </message>
    <message>
        <source>这个备份是旧格式，备份文件本身就能解开其中保存的密码，不宜继续保存。导入已完成；请删除这个文件，需要时重新导出一份受口令保护的备份。</source>
        <translation>Esta copia tiene el formato antiguo: el archivo por sí solo abre las contraseñas guardadas, por lo que no es seguro conservarla. La importación ha terminado; elimine este archivo y exporte una nueva copia protegida con una frase cuando la necesite.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Según el sistema</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Idioma:</translation>
    </message>
</context>
<context>
    <name>ConfigManager</name>
    <message>
        <source>导出配置</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>是否覆盖当前配置？</source>
        <translation>¿Sobrescribir la configuración actual?</translation>
    </message>
</context>
<context>
    <name>LocaleText</name>
    <message>
        <source>%1/秒</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>地址已被占用</source>
        <translation>La dirección ya está en uso</translation>
    </message>
    <message>
        <source>无法使用该地址</source>
        <translation>No se puede usar esa dirección</translation>
    </message>
    <message>
        <source>权限不足</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>连接被对方重置</source>
        <translation>Conexión restablecida por el otro extremo</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>Se agotó el tiempo de conexión</translation>
    </message>
    <message>
        <source>网络不可达</source>
        <translation>La red no es accesible</translation>
    </message>
    <message>
        <source>主机不可达</source>
        <translation>El host no es accesible</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>找不到该主机名</source>
        <translation>No se encontró el nombre de host</translation>
    </message>
    <message>
        <source>暂时无法解析主机名</source>
        <translation>No se puede resolver el nombre de host por ahora</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>SSH登录</source>
        <translation>Inicio de sesión SSH</translation>
    </message>
    <message>
        <source>%1 的密码：</source>
        <translation>Contraseña de %1:</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Contraseña incorrecta, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>密钥 %1 的密码短语：</source>
        <translation>Frase de contraseña de la clave %1:</translation>
    </message>
    <message>
        <source>密码短语错误，请重新输入。</source>
        <translation>Frase de contraseña incorrecta, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>回答未被接受，请重新输入。</source>
        <translation>No se aceptaron las respuestas, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>保存密码短语</source>
        <translation>Guardar la frase de contraseña</translation>
    </message>
    <message>
        <source>保存密码</source>
        <translation>Guardar la contraseña</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>发送命令至当前窗口</source>
        <translation>Enviar comando a la ventana actual</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>SSH指纹验证</source>
        <translation>Verificación de la huella SSH</translation>
    </message>
    <message>
        <source>警告：%1 的主机密钥已改变！</source>
        <translation>Advertencia: ¡la clave de host de %1 ha cambiado!</translation>
    </message>
    <message>
        <source>未知的地址: %1</source>
        <translation>Host desconocido: %1</translation>
    </message>
    <message>
        <source>指纹:%1</source>
        <translation>Huella: %1</translation>
    </message>
    <message>
        <source>接受一次</source>
        <translation>Aceptar una vez</translation>
    </message>
    <message>
        <source>信任并保存</source>
        <translation>Confiar y guardar</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>新建连接(&amp;N)</source>
        <translation>&amp;Nueva conexión</translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation>Nueva conexión</translation>
    </message>
    <message>
        <source>创建一个新的连接.</source>
        <translation>Crear una conexión nueva.</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>导出已有的连接和配置.</source>
        <translation>Exportar las conexiones y la configuración existentes.</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>导入配置至VelmoShell.</source>
        <translation>Importar una configuración en VelmoShell.</translation>
    </message>
    <message>
        <source>日志留存</source>
        <translation>Registro de sesión</translation>
    </message>
    <message>
        <source>留存后续终端输入和输出.</source>
        <translation>Registrar a partir de ahora la entrada y la salida del terminal.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>退出Velmoconsole应用程序.</source>
        <translation>Salir de la aplicación VelmoShell.</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>拷贝已选择的文本.</source>
        <translation>Copiar el texto seleccionado.</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>粘贴已选择的文本到光标处.</source>
        <translation>Pegar el texto seleccionado en la posición del cursor.</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Copiar y pegar</translation>
    </message>
    <message>
        <source>拷贝已选择的文本并粘贴到光标.</source>
        <translation>Copiar el texto seleccionado y pegarlo en la posición del cursor.</translation>
    </message>
    <message>
        <source>全选/取消全选</source>
        <translation>Seleccionar todo/nada</translation>
    </message>
    <message>
        <source>选择当前窗口所有文本或者取消选择当前窗口所有文本.</source>
        <translation>Seleccionar todo el texto de la ventana actual o anular la selección.</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Vaciar el búfer</translation>
    </message>
    <message>
        <source>清空缓冲区内容.</source>
        <translation>Vaciar el contenido del búfer.</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Limpiar pantalla</translation>
    </message>
    <message>
        <source>清空屏幕显示内容.</source>
        <translation>Limpiar el contenido mostrado en pantalla.</translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>控制菜单栏是否显示.</source>
        <translation>Mostrar u ocultar la barra de menús.</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>控制工具栏是否显示.</source>
        <translation>Mostrar u ocultar la barra de herramientas.</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Gestor de conexiones</translation>
    </message>
    <message>
        <source>进行连接管理.</source>
        <translation>Gestionar las conexiones.</translation>
    </message>
    <message>
        <source>命令窗口</source>
        <translation>Ventana de comandos</translation>
    </message>
    <message>
        <source>控制命令窗口是否显示.</source>
        <translation>Mostrar u ocultar la ventana de comandos.</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Configuración de la conexión actual</translation>
    </message>
    <message>
        <source>修改当前连接配置.</source>
        <translation>Modificar la configuración de la conexión actual.</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Configuración de conexión predeterminada</translation>
    </message>
    <message>
        <source>修改默认连接配置.</source>
        <translation>Modificar la configuración de conexión predeterminada.</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Configuración global</translation>
    </message>
    <message>
        <source>修改全局配置.</source>
        <translation>Modificar la configuración global.</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Pestañas</translation>
    </message>
    <message>
        <source>控制标签是否展示.</source>
        <translation>Mostrar u ocultar las pestañas.</translation>
    </message>
    <message>
        <source>垂直平铺</source>
        <translation>Mosaico vertical</translation>
    </message>
    <message>
        <source>配置连接窗口为垂直平铺.</source>
        <translation>Disponer las ventanas de conexión en mosaico vertical.</translation>
    </message>
    <message>
        <source>水平平铺</source>
        <translation>Mosaico horizontal</translation>
    </message>
    <message>
        <source>配置连接窗口为水平平铺.</source>
        <translation>Disponer las ventanas de conexión en mosaico horizontal.</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>程序帮助说明文档.</source>
        <translation>Documentación de ayuda del programa.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>检查软件更新.</source>
        <translation>Buscar actualizaciones del software.</translation>
    </message>
    <message>
        <source>关于维尔莫终端</source>
        <translation>Acerca de VelmoShell</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>Subir archivos</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Conexión cerrada</translation>
    </message>
    <message>
        <source>服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。
新指纹: %1</source>
        <translation>La clave enviada por el servidor no coincide con la huella guardada. Es posible que alguien esté interceptando esta conexión.
Nueva huella: %1</translation>
    </message>
    <message>
        <source>正在连接 %1@%2:%3 ...</source>
        <translation>Conectando a %1@%2:%3 ...</translation>
    </message>
    <message>
        <source>启动更新程序...</source>
        <translation>Iniciando el actualizador...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal未打开，无法操作日志！</source>
        <translation>¡No hay ningún terminal abierto, no se puede gestionar el registro!</translation>
    </message>
    <message>
        <source>连接异常，无法操作日志！</source>
        <translation>¡Error de conexión, no se puede gestionar el registro!</translation>
    </message>
    <message>
        <source>Terminal未打开，无法打开对应sftp窗口！</source>
        <translation>¡No hay ningún terminal abierto, no se puede abrir su ventana SFTP!</translation>
    </message>
    <message>
        <source>连接异常，无法打开对应sftp窗口！</source>
        <translation>¡Error de conexión, no se puede abrir su ventana SFTP!</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即前往更新？</source>
        <translation>Hay una nueva versión disponible. ¿Actualizar ahora?</translation>
    </message>
    <message>
        <source>去更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>Confirmar cierre</translation>
    </message>
    <message>
        <source>仍有 %1 个会话处于连接状态，确定要退出吗？</source>
        <translation>Todavía hay %1 sesión(es) conectada(s). ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>此会话仍处于连接状态，确定要关闭吗？</source>
        <translation>Esta sesión sigue conectada. ¿Cerrarla de todos modos?</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>不再询问</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>%1 秒后自动重新连接，按 Enter 键立即重新连接</source>
        <translation>Reconexión automática en %1 s; pulse Intro para reconectar ahora</translation>
    </message>
    <message>
        <source>按 Enter 键重新连接</source>
        <translation>Pulse Intro para volver a conectar</translation>
    </message>
    <message>
        <source>维尔莫终端</source>
        <translation>Terminal Velmo</translation>
    </message>
    <message>
        <source>双击左侧的会话即可连接，或者：</source>
        <translation>Haga doble clic en una sesión de la izquierda para conectarse, o:</translation>
    </message>
    <message>
        <source>配置已导入：%1 个会话，%2 个文件夹。</source>
        <translation>Configuración importada: %1 sesiones, %2 carpetas.</translation>
    </message>
    <message>
        <source>隧道...</source>
        <translation>Túneles...</translation>
    </message>
    <message>
        <source>当前连接的端口转发及其状态</source>
        <translation>Los reenvíos de puertos de la conexión actual y su estado</translation>
    </message>
    <message>
        <source>隧道</source>
        <translation>Túneles</translation>
    </message>
    <message>
        <source>请先打开一个连接。</source>
        <translation>Abra primero una conexión.</translation>
    </message>
    <message>
        <source>广播输入：%1 个终端接收</source>
        <translation>Difusión de entrada, terminales receptores: %1</translation>
    </message>
    <message>
        <source>停止广播</source>
        <translation>Detener difusión</translation>
    </message>
    <message>
        <source>“%1”已断开，不再接收广播</source>
        <translation>«%1» se ha desconectado y ya no recibe la difusión</translation>
    </message>
    <message>
        <source>本地终端</source>
        <translation>Terminal local</translation>
    </message>
    <message>
        <source>在本机打开一个登录 shell.</source>
        <translation>Abre un shell de inicio de sesión en este equipo.</translation>
    </message>
    <message>
        <source>广播输入</source>
        <translation>Difundir entrada</translation>
    </message>
    <message>
        <source>广播输入 (Ctrl+Shift+B)</source>
        <translation>Difundir entrada (Ctrl+Mayús+B)</translation>
    </message>
    <message>
        <source>在一个终端中输入的内容同时发送到所有接收广播的终端.</source>
        <translation>Lo que se escribe en un terminal se envía a la vez a todos los terminales receptores.</translation>
    </message>
    <message>
        <source>本地终端没有文件传输窗口。</source>
        <translation>Un terminal local no tiene ventana de transferencia de archivos.</translation>
    </message>
    <message>
        <source>无法启动 shell %1：%2</source>
        <translation>No se puede iniciar el shell %1: %2</translation>
    </message>
    <message>
        <source>shell 以状态 %1 退出</source>
        <translation>El shell terminó con el estado %1</translation>
    </message>
    <message>
        <source>本地 shell 已退出</source>
        <translation>El shell local ha terminado</translation>
    </message>
    <message>
        <source>按 Enter 键重新启动 shell</source>
        <translation>Pulse Intro para reiniciar el shell</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Comandos guardados</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>No se pudieron guardar %1 sesiones: %2</translation>
    </message>
    <message>
        <source>锁定已保存的密码</source>
        <translation>Bloquear las contraseñas guardadas</translation>
    </message>
    <message>
        <source>从内存中清除主密钥，下次需要时再询问.</source>
        <translation>Borra la clave maestra de la memoria; se volverá a pedir cuando haga falta.</translation>
    </message>
    <message>
        <source>主密码…</source>
        <translation>Contraseña maestra…</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Contraseña maestra</translation>
    </message>
    <message>
        <source>设置或更改保护已保存密码的主密码.</source>
        <translation>Establece o cambia la contraseña maestra que protege las contraseñas guardadas.</translation>
    </message>
    <message>
        <source>本地终端没有隧道。</source>
        <translation>Un terminal local no tiene túneles.</translation>
    </message>
</context>
<context>
    <name>MasterKeyDialog</name>
    <message>
        <source>主密码保护已保存的会话密码、密钥密码短语和密钥文件路径。请输入主密码以使用它们。</source>
        <translation>La contraseña maestra protege las contraseñas de sesión, las frases de contraseña de las claves y las rutas de los archivos de clave guardadas. Introdúzcala para usarlas.</translation>
    </message>
    <message>
        <source>没有可用的桌面密钥环。请设置一个主密码来保护已保存的会话密码、密钥密码短语和密钥文件路径。每次启动时会询问一次。</source>
        <translation>No hay ningún llavero del escritorio disponible. Establezca una contraseña maestra para proteger las contraseñas de sesión, las frases de contraseña de las claves y las rutas de los archivos de clave guardadas. Se pedirá una vez en cada inicio.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将移出设置文件。没有可用的桌面密钥环，请设置一个主密码来保护它。每次启动时会询问一次。</source>
        <translation>La clave maestra que protege las contraseñas guardadas sale del archivo de configuración. No hay ningún llavero del escritorio disponible; establezca una contraseña maestra para protegerla. Se pedirá una vez en cada inicio.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将不再保存在桌面密钥环中，而由主密码保护。每次启动时会询问一次。</source>
        <translation>La clave maestra que protege las contraseñas guardadas dejará de estar en el llavero del escritorio y quedará protegida por una contraseña maestra. Se pedirá una vez en cada inicio.</translation>
    </message>
    <message>
        <source>请输入当前主密码和新主密码。会话文件不会改动。</source>
        <translation>Introduzca la contraseña maestra actual y la nueva. Los archivos de sesión no se modifican.</translation>
    </message>
    <message>
        <source>请设置新的主密码。之前保存的密码已无法恢复。</source>
        <translation>Establezca una nueva contraseña maestra. Las contraseñas guardadas antes no se pueden recuperar.</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Contraseña maestra</translation>
    </message>
    <message>
        <source>主密码：</source>
        <translation>Contraseña maestra:</translation>
    </message>
    <message>
        <source>当前主密码：</source>
        <translation>Contraseña maestra actual:</translation>
    </message>
    <message>
        <source>新主密码：</source>
        <translation>Nueva contraseña maestra:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>忘记主密码…</source>
        <translation>He olvidado la contraseña maestra…</translation>
    </message>
    <message>
        <source>主密码不能为空。</source>
        <translation>La contraseña maestra no puede estar vacía.</translation>
    </message>
    <message>
        <source>两次输入的主密码不一致。</source>
        <translation>Las dos contraseñas maestras no coinciden.</translation>
    </message>
    <message>
        <source>没有主密码就无法打开已保存的会话密码、密钥密码短语和密钥文件路径，它们将会丢失；会话本身会保留。

要设置新的主密码并从头开始吗？</source>
        <translation>Sin la contraseña maestra no se pueden abrir las contraseñas de sesión, las frases de contraseña de las claves ni las rutas de los archivos de clave guardadas, y se perderán; las sesiones se conservan.

¿Establecer una nueva contraseña maestra y empezar de nuevo?</translation>
    </message>
    <message>
        <source>主密码不正确。</source>
        <translation>La contraseña maestra no es correcta.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：它可能已被锁定，也可能已丢失这个主密钥。若已锁定，请解锁后重新启动本程序。

若已丢失，已保存的会话密码、密钥密码短语和密钥文件路径无法恢复，会话本身会保留。要用新的主密钥从头开始吗？</source>
        <translation>El llavero del escritorio no entregó la clave maestra que protege las contraseñas guardadas: puede estar bloqueado o haber perdido esta clave. Si está bloqueado, desbloquéelo y vuelva a iniciar este programa.

Si se perdió, las contraseñas de sesión, las frases de contraseña de las claves y las rutas de los archivos de clave guardadas no se pueden recuperar; las sesiones se conservan. ¿Empezar de nuevo con una nueva clave maestra?</translation>
    </message>
    <message>
        <source>无法保存保护密码的主密钥：%1
本次运行中不会保存新的密码。</source>
        <translation>No se pudo guardar la clave maestra que protege las contraseñas: %1
Durante esta ejecución no se guardarán contraseñas nuevas.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：%1
本次运行中已保存的密码不可用，会话本身不受影响。</source>
        <translation>El llavero del escritorio no entregó la clave maestra que protege las contraseñas guardadas: %1
Las contraseñas guardadas no están disponibles durante esta ejecución; las sesiones no se ven afectadas.</translation>
    </message>
    <message>
        <source>无法把主密钥移出设置文件：%1
主密钥仍留在原处，已保存的密码照常可用。下次启动时会再试一次。</source>
        <translation>No se pudo sacar la clave maestra del archivo de configuración: %1
La clave maestra sigue donde estaba y las contraseñas guardadas funcionan como antes. El próximo inicio lo volverá a intentar.</translation>
    </message>
    <message>
        <source>保存主密钥的文件已损坏：%1
已保存的密码本次不可用，文件未被改动。</source>
        <translation>El archivo que guarda la clave maestra está dañado: %1
Las contraseñas guardadas no están disponibles esta vez; el archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
</context>
<context>
    <name>PortForwarder</name>
    <message>
        <source>无法监听 %1:%2：%3</source>
        <translation>no se puede escuchar en %1:%2: %3</translation>
    </message>
    <message>
        <source>服务器拒绝在 %1:%2 监听（可能禁用了端口转发）</source>
        <translation>el servidor se negó a escuchar en %1:%2 (el reenvío de puertos puede estar desactivado)</translation>
    </message>
    <message>
        <source>服务器无法在 %1:%2 监听：%3</source>
        <translation>el servidor no puede escuchar en %1:%2: %3</translation>
    </message>
    <message>
        <source>无法连接到 %1:%2：%3</source>
        <translation>no se puede conectar a %1:%2: %3</translation>
    </message>
    <message>
        <source>SOCKS 请求无效：%1</source>
        <translation>solicitud SOCKS no válida: %1</translation>
    </message>
    <message>
        <source>服务器无法连接到 %1:%2：%3</source>
        <translation>el servidor no puede conectar a %1:%2: %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to load document.</source>
        <translation>No se puede cargar el documento.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SavedCommandsPanel</name>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>发送到当前终端</source>
        <translation>Enviar al terminal actual</translation>
    </message>
    <message>
        <source>发送到广播终端</source>
        <translation>Enviar a los terminales de difusión</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Comandos guardados</translation>
    </message>
    <message>
        <source>用 {{名称}} 标出发送前要填写的部分，例如 tail -n 100 {{文件}}</source>
        <translation>Marque con {{nombre}} lo que se rellena antes de enviar, p. ej. tail -n 100 {{archivo}}</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>名称和命令都不能为空。</source>
        <translation>El nombre y el comando no pueden estar vacíos.</translation>
    </message>
    <message>
        <source>发送前请填写：</source>
        <translation>Rellene antes de enviar:</translation>
    </message>
    <message>
        <source>还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。</source>
        <translation>Aún no hay comandos guardados. Pulse «Nuevo» para guardar un comando que use a menudo; después, haga doble clic en él para enviarlo al terminal.</translation>
    </message>
</context>
<context>
    <name>SessionAuthFields</name>
    <message>
        <source>自动（代理、密钥、密码）</source>
        <translation>Automático (agente, claves, contraseña)</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>密钥文件</source>
        <translation>Archivo de clave</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>选择私钥文件</source>
        <translation>Elegir un archivo de clave privada</translation>
    </message>
    <message>
        <source>私钥文件路径</source>
        <translation>Ruta del archivo de clave privada</translation>
    </message>
</context>
<context>
    <name>SessionManager</name>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>删除会话？</source>
        <translation>¿Eliminar la sesión?</translation>
    </message>
    <message>
        <source>重命名文件夹</source>
        <translation>Cambiar nombre de carpeta</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>删除此文件夹和所有内部会话？</source>
        <translation>¿Eliminar esta carpeta y todas las sesiones que contiene?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>No se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>删除文件夹</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>Nueva sesión</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>从 ~/.ssh/config 导入</source>
        <translation>Importar desde ~/.ssh/config</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>已从 ~/.ssh/config 导入 %1 个会话到文件夹 %2。</source>
        <translation>Se importaron %1 sesiones desde ~/.ssh/config a la carpeta %2.</translation>
    </message>
    <message>
        <source>无法移动</source>
        <translation>No se puede mover</translation>
    </message>
    <message>
        <source>目标位置已有同名项目，或文件无法移动，以下项目留在原处：
%1</source>
        <translation>El destino ya contiene un elemento con el mismo nombre o el archivo no se pudo mover. Estos elementos se quedan donde estaban:
%1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>此文件夹中已有名为 %1 的会话。</source>
        <translation>Esta carpeta ya tiene una sesión llamada %1.</translation>
    </message>
    <message>
        <source>会话名称“%1”太长（最多 %2 字节），会话未保存。</source>
        <translation>El nombre de sesión «%1» es demasiado largo (como máximo %2 bytes); la sesión no se ha guardado.</translation>
    </message>
    <message>
        <source>无法保存会话“%1”。</source>
        <translation>No se pudo guardar la sesión «%1».</translation>
    </message>
    <message>
        <source>正在从 ~/.ssh/config 导入会话…</source>
        <translation>Importando sesiones desde ~/.ssh/config…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>No se pudieron guardar %1 sesiones: %2</translation>
    </message>
</context>
<context>
    <name>SessionTunnelFields</name>
    <message>
        <source>跳板机：</source>
        <translation>Hosts de salto:</translation>
    </message>
    <message>
        <source>会话名称或 用户@主机:端口，多个按顺序用逗号分隔</source>
        <translation>nombre de sesión o usuario@host:puerto, varios en orden separados por comas</translation>
    </message>
    <message>
        <source>端口转发：</source>
        <translation>Reenvíos de puertos:</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>监听地址</source>
        <translation>Dirección de escucha</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Puerto de escucha</translation>
    </message>
    <message>
        <source>目标主机</source>
        <translation>Host de destino</translation>
    </message>
    <message>
        <source>目标端口</source>
        <translation>Puerto de destino</translation>
    </message>
    <message>
        <source>添加转发</source>
        <translation>Añadir reenvío</translation>
    </message>
    <message>
        <source>删除转发</source>
        <translation>Quitar reenvío</translation>
    </message>
    <message>
        <source>X11 转发（远程图形程序显示在本机）</source>
        <translation>Reenvío X11 (los programas gráficos remotos se muestran en este equipo)</translation>
    </message>
    <message>
        <source>只转发端口，不打开终端</source>
        <translation>Solo reenviar puertos, sin abrir terminal</translation>
    </message>
    <message>
        <source>端口转发</source>
        <translation>Reenvíos de puertos</translation>
    </message>
    <message>
        <source>第 %1 行的端口转发不完整或端口无效。</source>
        <translation>El reenvío de la fila %1 está incompleto o tiene un puerto no válido.</translation>
    </message>
    <message>
        <source>转发 %1 将在 %2 上监听，其他计算机也可能通过它连接。仍要这样设置吗？</source>
        <translation>El reenvío %1 escuchará en %2, donde otros equipos también podrían conectarse a través de él. ¿Configurarlo así de todos modos?</translation>
    </message>
    <message>
        <source>本地 (-L)</source>
        <translation>Local (-L)</translation>
    </message>
    <message>
        <source>远程 (-R)</source>
        <translation>Remoto (-R)</translation>
    </message>
    <message>
        <source>动态 SOCKS (-D)</source>
        <translation>SOCKS dinámico (-D)</translation>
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
        <translation>Conexión: %1</translation>
    </message>
</context>
<context>
    <name>SftpWorker</name>
    <message>
        <source>无法连接到 %1:%2</source>
        <translation>No se puede conectar a %1:%2</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>No se aceptó la clave de host</translation>
    </message>
    <message>
        <source>SFTP连接无效</source>
        <translation>Conexión SFTP no válida</translation>
    </message>
    <message>
        <source>本地文件不存在</source>
        <translation>El archivo local no existe</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Error al subir</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Error al descargar</translation>
    </message>
    <message>
        <source>本地目录不存在</source>
        <translation>La carpeta local no existe</translation>
    </message>
    <message>
        <source>文件夹上传失败</source>
        <translation>Error al subir la carpeta</translation>
    </message>
    <message>
        <source>无法创建本地目录</source>
        <translation>No se pudo crear la carpeta local</translation>
    </message>
    <message>
        <source>文件夹下载失败</source>
        <translation>Error al descargar la carpeta</translation>
    </message>
    <message>
        <source>上传 %1</source>
        <translation>Subir %1</translation>
    </message>
    <message>
        <source>下载 %1</source>
        <translation>Descargar %1</translation>
    </message>
    <message>
        <source>上传目录 %1</source>
        <translation>Subir carpeta %1</translation>
    </message>
    <message>
        <source>下载文件夹 %1</source>
        <translation>Descargar carpeta %1</translation>
    </message>
    <message>
        <source>文件夹中的条目超过 %1 个，下载已停止</source>
        <translation>La carpeta contiene más de %1 elementos; se detuvo la descarga</translation>
    </message>
    <message>
        <source>文件夹层级超过 %1 层，下载已停止</source>
        <translation>La carpeta tiene más de %1 niveles de anidamiento; se detuvo la descarga</translation>
    </message>
    <message>
        <source>本地已有同名的符号链接：%1</source>
        <translation>Ya existe localmente un enlace simbólico con el mismo nombre: %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>无法完整读取远程文件夹 %1，下载已停止</source>
        <translation>No se pudo leer por completo la carpeta remota %1; se ha detenido la descarga</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>连接被拒绝：%1</source>
        <translation>Conexión rechazada: %1</translation>
    </message>
    <message>
        <source>找不到主机：%1</source>
        <translation>No se encontró el host: %1</translation>
    </message>
    <message>
        <source>连接超时：%1</source>
        <translation>Se agotó el tiempo de conexión: %1</translation>
    </message>
    <message>
        <source>无法连接到 %1：%2</source>
        <translation>No se puede conectar a %1: %2</translation>
    </message>
    <message>
        <source>SSH握手失败：%1</source>
        <translation>Falló la negociación SSH: %1</translation>
    </message>
    <message>
        <source>登录失败。服务器接受：%1；已尝试：%2</source>
        <translation>Error de inicio de sesión. El servidor acepta: %1; probado: %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>无法打开终端：%1</source>
        <translation>No se puede abrir el terminal: %1</translation>
    </message>
    <message>
        <source>未设置密钥文件</source>
        <translation>no hay archivo de clave</translation>
    </message>
    <message>
        <source>没有代理</source>
        <translation>no hay agente</translation>
    </message>
    <message>
        <source>密钥被拒绝</source>
        <translation>clave rechazada</translation>
    </message>
    <message>
        <source>代理中没有密钥</source>
        <translation>no hay claves en el agente</translation>
    </message>
    <message>
        <source>无法读取密钥文件</source>
        <translation>no se puede leer el archivo de clave</translation>
    </message>
    <message>
        <source>需要密码短语</source>
        <translation>se necesita la frase de contraseña</translation>
    </message>
    <message>
        <source>密码短语错误</source>
        <translation>frase de contraseña incorrecta</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>回答被拒绝</source>
        <translation>respuestas rechazadas</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>contraseña rechazada</translation>
    </message>
    <message>
        <source>没有保存密码</source>
        <translation>no hay contraseña guardada</translation>
    </message>
    <message>
        <source>主机密钥已改变，连接未建立</source>
        <translation>La clave del host ha cambiado; no se conectó</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>No se aceptó la clave del host</translation>
    </message>
    <message>
        <source>%1:%2 在 %3 秒内未完成 SSH 握手</source>
        <translation>%1:%2 no completó el protocolo de enlace SSH en %3 s</translation>
    </message>
    <message>
        <source>服务器已 %1 秒无应答</source>
        <translation>sin respuesta del servidor desde hace %1 s</translation>
    </message>
    <message>
        <source>跳板机 %1/%2：%3</source>
        <translation>host de salto %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1：无法连接到下一跳 %2:%3（%4）</source>
        <translation>%1: no se puede alcanzar el siguiente salto %2:%3 (%4)</translation>
    </message>
    <message>
        <source>目标主机：%1</source>
        <translation>host de destino: %1</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>选择日志文件保存路径</source>
        <translation>Elegir dónde guardar el archivo de registro</translation>
    </message>
    <message>
        <source>日志文件 (*.log);;所有文件 (*)</source>
        <translation>Archivos de registro (*.log);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>未选择日志文件，是否取消开启日志？</source>
        <translation>No se eligió ningún archivo de registro. ¿Cancelar el registro?</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Copiar y pegar</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Vaciar el búfer</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Limpiar pantalla</translation>
    </message>
    <message>
        <source>确认粘贴</source>
        <translation>Confirmar pegado</translation>
    </message>
    <message>
        <source>要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？</source>
        <translation>El texto que va a pegar tiene %1 líneas y cada línea se ejecutará de inmediato como un comando. ¿Enviarlo?</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>无法打开日志文件：%1
%2</source>
        <translation>No se puede abrir el archivo de registro: %1
%2</translation>
    </message>
    <message>
        <source>广播接收中</source>
        <translation>Recibiendo difusión</translation>
    </message>
    <message>
        <source>未接收广播</source>
        <translation>No recibe la difusión</translation>
    </message>
    <message>
        <source>点击后此终端不再接收广播输入</source>
        <translation>Haga clic para que este terminal deje de recibir la entrada difundida</translation>
    </message>
    <message>
        <source>点击后此终端也接收广播输入</source>
        <translation>Haga clic para que este terminal también reciba la entrada difundida</translation>
    </message>
</context>
<context>
    <name>TunnelsDialog</name>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Escucha</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>隧道 - %1</source>
        <translation>Túneles - %1</translation>
    </message>
    <message>
        <source>此会话没有端口转发。可在会话设置中添加。</source>
        <translation>Esta sesión no tiene reenvíos de puertos. Se pueden añadir en la configuración de la sesión.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>远程</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>服务器 %1</source>
        <translation>servidor %1</translation>
    </message>
    <message>
        <source>动态</source>
        <translation>Dinámico</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>正在监听</source>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>正在检查更新...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>发现新版本:</source>
        <translation>Nueva versión disponible:</translation>
    </message>
    <message>
        <source>更新时间:</source>
        <translation>Publicada:</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>✔ 发现新版本:</source>
        <translation>✔ Nueva versión disponible:</translation>
    </message>
    <message>
        <source>🕒 更新时间:</source>
        <translation>🕒 Publicada:</translation>
    </message>
    <message>
        <source>—— 更新内容 ——</source>
        <translation>—— Novedades ——</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Ya tiene la versión más reciente</translation>
    </message>
    <message>
        <source>✔ 未检测到新版本</source>
        <translation>✔ No se encontró ninguna versión nueva</translation>
    </message>
    <message>
        <source>✅ 下载完成: </source>
        <translation>✅ Descarga completada: </translation>
    </message>
    <message>
        <source>更新下载完成</source>
        <translation>Actualización descargada</translation>
    </message>
    <message>
        <source>更新包已下载完成，是否立即重启并安装？</source>
        <translation>El paquete de actualización se ha descargado. ¿Reiniciar e instalarlo ahora?</translation>
    </message>
    <message>
        <source>🔄 用户确认立即安装，正在重启更新...</source>
        <translation>🔄 Instalación confirmada, reiniciando para actualizar...</translation>
    </message>
    <message>
        <source>⏸️ 用户选择暂不安装</source>
        <translation>⏸️ Instalación pospuesta</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>🚀 开始下载更新包...</source>
        <translation>🚀 Iniciando la descarga del paquete de actualización...</translation>
    </message>
    <message>
        <source>开始检查更新...</source>
        <translation>Iniciando la búsqueda de actualizaciones...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>%1% 已下载 (%2 / %3)</source>
        <translation>%1 % descargado (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>❌ 无效的更新地址: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Dirección de actualización no válida: %1. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>网络请求失败，重试中...</source>
        <translation>Error en la solicitud de red, reintentando...</translation>
    </message>
    <message>
        <source>❌ 网络错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Error de red: %1. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>❌ 无效的JSON响应，请稍后再试或联系技术支持。</source>
        <translation>❌ Respuesta JSON no válida. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>❌ Manifest下载错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Error al descargar el manifiesto: %1. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>❌ manifest JSON异常，请稍后再试或联系技术支持。</source>
        <translation>❌ JSON del manifiesto incorrecto. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>没有适用于该平台的软件包: %1,请联系开发人员获取支持。</source>
        <translation>No hay ningún paquete para esta plataforma: %1. Póngase en contacto con los desarrolladores.</translation>
    </message>
    <message>
        <source>❌ Manifest路径为空，请稍后再试或联系技术支持。</source>
        <translation>❌ La ruta del manifiesto está vacía. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。</source>
        <translation>❌ La búsqueda de actualizaciones falló tras varios intentos. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>❌ 下载URL为空，请稍后再试或联系技术支持。</source>
        <translation>❌ La URL de descarga está vacía. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>❌ 无法写入文件，请检查文件权限或联系技术支持。</source>
        <translation>❌ No se puede escribir el archivo. Compruebe los permisos del archivo o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>开始下载更新包...</source>
        <translation>Iniciando la descarga del paquete de actualización...</translation>
    </message>
    <message>
        <source>❌ 下载错误%1，请稍后再试或联系技术支持。</source>
        <translation>❌ Error de descarga: %1. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>❌ HTTP错误：%1，请稍后再试或联系技术支持。</source>
        <translation>❌ Error HTTP: %1. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。</source>
        <translation>¡Error al verificar la suma de comprobación! Esperada: %1, real: %2. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>✅ 下载更新文件成功！</source>
        <translation>✅ ¡Archivo de actualización descargado!</translation>
    </message>
    <message>
        <source>文件路径：%1</source>
        <translation>Ruta del archivo: %1</translation>
    </message>
    <message>
        <source>❌ 未找到更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ No se encontró el programa de actualización: %1. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ No se puede iniciar el programa de actualización: %1. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。</source>
        <translation>❌ Se rechazó el paquete de actualización: no tiene una suma de comprobación firmada. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>❌ 更新地址必须使用 https: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Las direcciones de actualización deben usar https: %1. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ La información de actualización no tiene una firma válida y se rechazó: %1. Inténtelo de nuevo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>❌ 更新信息超过 %1 KB，已拒绝: %2，请稍后再试或联系技术支持。</source>
        <translation>❌ La información de actualización supera los %1 KB y se ha rechazado: %2. Inténtelo más tarde o contacte con el soporte técnico.</translation>
    </message>
    <message>
        <source>❌ 更新包超过 %1 字节，已停止下载，请稍后再试或联系技术支持。</source>
        <translation>❌ El paquete de actualización supera los %1 bytes; se ha detenido la descarga. Inténtelo más tarde o contacte con el soporte técnico.</translation>
    </message>
    <message>
        <source>正在下载 %1 (%2)</source>
        <translation>Descargando %1 (%2)</translation>
    </message>
    <message>
        <source>正在下载 %1% (%2/%3, %4)</source>
        <translation>Descargando %1 % (%2/%3, %4)</translation>
    </message>
</context>
<context>
    <name>configDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Configuración de la conexión actual</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Configuración de conexión predeterminada</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Configuración global</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>Nombre de la conexión:</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Según el sistema</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>主题:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>字体大小:</source>
        <translation>Tamaño de fuente:</translation>
    </message>
    <message>
        <source>发送命令:</source>
        <translation>Enviar comando:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>连接名称不能为空，请输入连接名称！</source>
        <translation>El nombre de la conexión no puede estar vacío. ¡Introduzca un nombre!</translation>
    </message>
    <message>
        <source>关闭已连接的会话前询问</source>
        <translation>Preguntar antes de cerrar sesiones conectadas</translation>
    </message>
    <message>
        <source>断线后自动重新连接</source>
        <translation>Reconectar automáticamente si se pierde la conexión</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>保活间隔（秒）:</source>
        <translation>Intervalo de keepalive (s):</translation>
    </message>
    <message>
        <source>选中即复制，鼠标中键粘贴</source>
        <translation>Copiar al seleccionar, pegar con el botón central del ratón</translation>
    </message>
    <message>
        <source>字体:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>Inicio de sesión:</translation>
    </message>
    <message>
        <source>同时传输的文件数:</source>
        <translation>Archivos transferidos a la vez:</translation>
    </message>
    <message>
        <source>传输窗口“用编辑器打开”远程文件时运行的命令，例如 gedit {file}。{file} 代表本地副本，命令中没有 {file} 时副本加在末尾；含空格的部分用双引号括起来。留空则用 xdg-open。</source>
        <translation>El comando que la ventana de transferencia ejecuta para «Abrir con el editor» un archivo remoto, por ejemplo gedit {file}. {file} representa la copia local; sin {file}, la copia se añade al final. Ponga entre comillas dobles las partes que contengan espacios. Vacío: xdg-open.</translation>
    </message>
    <message>
        <source>编辑器命令:</source>
        <translation>Comando del editor:</translation>
    </message>
</context>
<context>
    <name>sftpDialog</name>
    <message>
        <source>本地路径</source>
        <translation>Ruta local</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>远程路径</source>
        <translation>Ruta remota</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>刷新远端文件</source>
        <translation>Actualizar archivos remotos</translation>
    </message>
    <message>
        <source>刷新本地文件</source>
        <translation>Actualizar archivos locales</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>Archivos locales</translation>
    </message>
    <message>
        <source>SFTP连接失败：%1</source>
        <translation>Error de conexión SFTP: %1</translation>
    </message>
    <message>
        <source>已跳过不安全的远程文件名（%1）：%2</source>
        <translation>Se omitieron nombres de archivo remotos no seguros (%1): %2</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>切换本地目录：%1</source>
        <translation>Carpeta local: %1</translation>
    </message>
    <message>
        <source>上传 %1 到 %2</source>
        <translation>Subiendo %1 a %2</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>切换远程目录：%1</source>
        <translation>Carpeta remota: %1</translation>
    </message>
    <message>
        <source>下载: %1 -&gt; %2</source>
        <translation>Descarga: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>暂时不支持从外部拖拽远程文件，请双击要上传的文件或者是点击上传按钮</source>
        <translation>Aún no se admite arrastrar archivos remotos desde fuera; haga doble clic en el archivo que desea subir o pulse el botón Subir</translation>
    </message>
    <message>
        <source>上传任务启动失败: %1</source>
        <translation>No se pudo iniciar la subida: %1</translation>
    </message>
    <message>
        <source>传输队列</source>
        <translation>Cola de transferencias</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>目的地址</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>传输速度</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>准备中</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>传输中</source>
        <translation>Transfiriendo</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>Mostrar archivos ocultos</translation>
    </message>
    <message>
        <source>已拒绝下载 %1：这个名称不能用作本地文件名</source>
        <translation>Descarga de %1 rechazada: este nombre no puede usarse como nombre de archivo local</translation>
    </message>
    <message>
        <source>传输失败：%1（%2）</source>
        <translation>Error en la transferencia: %1 (%2)</translation>
    </message>
    <message>
        <source>取消传输</source>
        <translation>Cancelar transferencia</translation>
    </message>
    <message>
        <source>正在取消</source>
        <translation>Cancelando</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>目标位置已有同名文件：
%1</source>
        <translation>Ya existe un archivo con este nombre en el destino:
%1</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>全部应用</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <source>传输尚未完成</source>
        <translation>Hay transferencias en curso</translation>
    </message>
    <message>
        <source>还有 %1 个传输没有完成。关闭窗口会取消它们。</source>
        <translation>Quedan %1 transferencias sin terminar. Cerrar la ventana las cancela.</translation>
    </message>
    <message>
        <source>取消传输并关闭</source>
        <translation>Cancelar y cerrar</translation>
    </message>
    <message>
        <source>继续传输</source>
        <translation>Seguir transfiriendo</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>远程文件夹 %1 未能完整列出，显示的条目不全</source>
        <translation>No se pudo listar por completo la carpeta remota %1; las entradas mostradas están incompletas</translation>
    </message>
    <message>
        <source>未完成的传输</source>
        <translation>Transferencias sin terminar</translation>
    </message>
    <message>
        <source>上次有 %1 个传输没有完成。现在继续吗？</source>
        <translation>%1 transferencias no terminaron la última vez. ¿Continuarlas ahora?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>属性 - %1</source>
        <translation>Propiedades - %1</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>符号链接（指向%1）</source>
        <translation>Enlace simbólico (a: %1)</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>修改时间：</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>访问时间：</source>
        <translation>Último acceso:</translation>
    </message>
    <message>
        <source>所有者：</source>
        <translation>Propietario:</translation>
    </message>
    <message>
        <source>组：</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>组</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>其他人</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>八进制：</source>
        <translation>Octal:</translation>
    </message>
    <message>
        <source>符号链接</source>
        <translation>Enlace simbólico</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>已创建 %1</source>
        <translation>%1 creado</translation>
    </message>
    <message>
        <source>无法创建 %1</source>
        <translation>No se puede crear %1</translation>
    </message>
    <message>
        <source>已修改 %1 的权限</source>
        <translation>Permisos de %1 cambiados</translation>
    </message>
    <message>
        <source>服务器拒绝修改 %1 的权限</source>
        <translation>El servidor rechazó cambiar los permisos de %1</translation>
    </message>
    <message>
        <source>“%1”不能用作名称</source>
        <translation>«%1» no se puede usar como nombre</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>清除已完成</source>
        <translation>Quitar completadas</translation>
    </message>
    <message>
        <source>已拒绝打开 %1：这个名称不能用作本地文件名</source>
        <translation>Se rechazó abrir %1: este nombre no puede usarse como nombre de archivo local</translation>
    </message>
    <message>
        <source>无法创建存放 %1 的临时文件夹</source>
        <translation>No se pudo crear la carpeta temporal para %1</translation>
    </message>
    <message>
        <source>正在打开 %1</source>
        <translation>Abriendo %1</translation>
    </message>
    <message>
        <source>无法打开 %1：服务器上读不到这个文件</source>
        <translation>No se pudo abrir %1: el servidor no permite leer este archivo</translation>
    </message>
    <message>
        <source>已上传 %1</source>
        <translation>%1 subido</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>本地副本已换成服务器上的 %1</source>
        <translation>La copia local se sustituyó por %1 del servidor</translation>
    </message>
    <message>
        <source>无法取回 %1：%2</source>
        <translation>No se pudo volver a obtener %1: %2</translation>
    </message>
    <message>
        <source>上传 %1 失败：%2</source>
        <translation>Falló la subida de %1: %2</translation>
    </message>
    <message>
        <source>无法读取 %1 的本地副本</source>
        <translation>No se pudo leer la copia local de %1</translation>
    </message>
    <message>
        <source>远程文件已被修改</source>
        <translation>El archivo remoto cambió</translation>
    </message>
    <message>
        <source>服务器上的 %1 在打开之后被修改过。
要用编辑器保存的内容覆盖它吗？</source>
        <translation>%1 cambió en el servidor después de abrirse.
¿Sobrescribirlo con lo que guardó el editor?</translation>
    </message>
    <message>
        <source>覆盖远程文件</source>
        <translation>Sobrescribir el archivo remoto</translation>
    </message>
    <message>
        <source>保留远程文件</source>
        <translation>Conservar el archivo remoto</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>没有上传 %1：服务器上的文件已被修改</source>
        <translation>%1 no se subió: el archivo del servidor cambió</translation>
    </message>
    <message>
        <source>无法启动编辑器：%1</source>
        <translation>No se pudo iniciar el editor: %1</translation>
    </message>
    <message>
        <source>已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口</source>
        <translation>%1 está abierto en el editor; cada guardado se sube hasta que se cierre esta ventana</translation>
    </message>
    <message>
        <source>用编辑器打开</source>
        <translation>Abrir con el editor</translation>
    </message>
    <message>
        <source>正在上传 %1 的最后一次保存，完成后关闭窗口</source>
        <translation>Subiendo el último guardado de %1; la ventana se cerrará al terminar</translation>
    </message>
    <message>
        <source>无法保留 %1 的本地副本</source>
        <translation>No se pudo conservar la copia local de %1</translation>
    </message>
    <message>
        <source>%1 的修改没有上传，已保存在 %2</source>
        <translation>Los cambios de %1 no se subieron; se guardaron en %2</translation>
    </message>
    <message>
        <source>修改没有上传</source>
        <translation>Cambios no subidos</translation>
    </message>
    <message>
        <source>编辑器中的这些修改没有上传到服务器，已保存在本机：
%1</source>
        <translation>Estos cambios hechos en el editor no llegaron al servidor y se guardaron en este equipo:
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>从编辑器保存到 %1</source>
        <translation>Guardado desde el editor en %1</translation>
    </message>
    <message>
        <source>编辑器中的副本换成服务器上的内容</source>
        <translation>Sustituir la copia del editor por el contenido del servidor</translation>
    </message>
</context>
<context>
    <name>sshInitDialog</name>
    <message>
        <source>例如：192.168.1.10</source>
        <translation>p. ej., 192.168.1.10</translation>
    </message>
    <message>
        <source>默认 22</source>
        <translation>Predeterminado 22</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>主机和用户名不能为空！</source>
        <translation>¡El host y el usuario no pueden estar vacíos!</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>Inicio de sesión:</translation>
    </message>
    <message>
        <source>登录成功后保存为会话</source>
        <translation>Guardar como sesión tras iniciar sesión correctamente</translation>
    </message>
    <message>
        <source>跳板机与端口转发</source>
        <translation>Hosts de salto y reenvíos de puertos</translation>
    </message>
</context>
</TS>
