<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_SC" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 VelmoShell</source>
        <translation>Apropo VelmoShell</translation>
    </message>
    <message>
        <source>安全的终端连接管理软件</source>
        <translation>Lozisyel sekirize pou zer koneksyon terminal</translation>
    </message>
    <message>
        <source>用户许可协议</source>
        <translation>Akor lisans</translation>
    </message>
    <message>
        <source>开源组件声明</source>
        <translation>Avi lo bann konpozan sours ouver</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Ferm</translation>
    </message>
    <message>
        <source>版本: %1</source>
        <translation>Versyon: %1</translation>
    </message>
</context>
<context>
    <name>BackupPassphraseDialog</name>
    <message>
        <source>备份口令</source>
        <translation>Fraz sekre backup</translation>
    </message>
    <message>
        <source>备份中的会话密码、密钥密码短语和密钥文件路径将由这个口令保护。在任何电脑上，只有知道口令才能导入它们。</source>
        <translation>Bann modpas sesyon, fraz sekre lakle ek semen fisye lakle dan backup pou ganny protez par sa fraz sekre. Lo nenport ki ordinater, zot pou kapab ganny enporte zis avek sa fraz sekre.</translation>
    </message>
    <message>
        <source>这个备份中的会话密码、密钥密码短语和密钥文件路径受口令保护。请输入导出时设置的口令。</source>
        <translation>Bann modpas sesyon, fraz sekre lakle ek semen fisye lakle dan sa backup i protez par en fraz sekre. Rant fraz sekre ki ou ti met kan ou ti eksporte.</translation>
    </message>
    <message>
        <source>口令：</source>
        <translation>Fraz sekre:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Rant ankor:</translation>
    </message>
    <message>
        <source>导出时不含已保存的密码</source>
        <translation>Eksporte san bann modpas anrezistre</translation>
    </message>
    <message>
        <source>导入时不含已保存的密码</source>
        <translation>Enporte san bann modpas anrezistre</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anile</translation>
    </message>
    <message>
        <source>口令不能为空。</source>
        <translation>Fraz sekre pa kapab vid.</translation>
    </message>
    <message>
        <source>两次输入的口令不一致。</source>
        <translation>De fraz sekre pa parey.</translation>
    </message>
    <message>
        <source>备份口令不正确，未导入任何内容。</source>
        <translation>Fraz sekre backup pa bon; nanryen pa&apos;n ganny enporte.</translation>
    </message>
    <message>
        <source>备份中受保护的部分已损坏，未导入任何内容。</source>
        <translation>Parti protez backup in domaze; nanryen pa&apos;n ganny enporte.</translation>
    </message>
    <message>
        <source>这个备份是旧格式，备份文件本身就能解开其中保存的密码，不宜继续保存。导入已完成；请删除这个文件，需要时重新导出一份受口令保护的备份。</source>
        <translation>Sa backup i dan lansyen format: fisye tousel i kapab ouver bann modpas ki ladan, alor i pa an sekirite pou gard li. Lenportasyon in fini; efas sa fisye e eksporte en nouvo backup protez par en fraz sekre kan ou bezwen.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Paramet</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Swiv sistenm</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Lang:</translation>
    </message>
</context>
<context>
    <name>ConfigManager</name>
    <message>
        <source>导出配置</source>
        <translation>Exporte konfigirasyon</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>Fichye JSON (*.json)</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Enporte konfigirasyon</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Konfirmasyon</translation>
    </message>
    <message>
        <source>是否覆盖当前配置？</source>
        <translation>Ranplas konfigirasyon aktyel?</translation>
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
        <translation>Ladres i deza pe ganny servi</translation>
    </message>
    <message>
        <source>无法使用该地址</source>
        <translation>Pa kapab servi sa ladres</translation>
    </message>
    <message>
        <source>权限不足</source>
        <translation>Pa gen permisyon</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>Koneksyon in ganny refize</translation>
    </message>
    <message>
        <source>连接被对方重置</source>
        <translation>Lot bout in reset koneksyon</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>Koneksyon in pran tro lontan</translation>
    </message>
    <message>
        <source>网络不可达</source>
        <translation>Pa kapab ariv lo rezo</translation>
    </message>
    <message>
        <source>主机不可达</source>
        <translation>Pa kapab ariv lo host</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>Pa napa sa fisye ouswa dosye</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>Sa i en dosye</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Napa lespas lo disk</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>Tro boukou fisye ouver</translation>
    </message>
    <message>
        <source>找不到该主机名</source>
        <translation>Pa trouv non host</translation>
    </message>
    <message>
        <source>暂时无法解析主机名</source>
        <translation>Pa kapab trouv non host pour lemoman</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>SSH登录</source>
        <translation>Login SSH</translation>
    </message>
    <message>
        <source>%1 的密码：</source>
        <translation>Modpas pour %1:</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Modpas pa bon, eseye ankor.</translation>
    </message>
    <message>
        <source>密钥 %1 的密码短语：</source>
        <translation>Fraz sekre pour lakle %1:</translation>
    </message>
    <message>
        <source>密码短语错误，请重新输入。</source>
        <translation>Fraz sekre pa bon, eseye ankor.</translation>
    </message>
    <message>
        <source>回答未被接受，请重新输入。</source>
        <translation>Repons pa&apos;n aksepte, eseye ankor.</translation>
    </message>
    <message>
        <source>保存密码短语</source>
        <translation>Anrezistre fraz sekre</translation>
    </message>
    <message>
        <source>保存密码</source>
        <translation>Anrezistre modpas</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anile</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>发送命令至当前窗口</source>
        <translation>Anvoy en komann dan fenet aktyel</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Anvoye</translation>
    </message>
    <message>
        <source>SSH指纹验证</source>
        <translation>Verifikasyon lanprent SSH</translation>
    </message>
    <message>
        <source>警告：%1 的主机密钥已改变！</source>
        <translation>Atansyon: lakle host %1 in sanze!</translation>
    </message>
    <message>
        <source>未知的地址: %1</source>
        <translation>Host enkonni: %1</translation>
    </message>
    <message>
        <source>指纹:%1</source>
        <translation>Lanprent: %1</translation>
    </message>
    <message>
        <source>接受一次</source>
        <translation>Aksepte en fwa</translation>
    </message>
    <message>
        <source>信任并保存</source>
        <translation>Fer konfyans e sove</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Refize</translation>
    </message>
    <message>
        <source>新建连接(&amp;N)</source>
        <translation>&amp;Nouvo koneksyon</translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation>Nouvo koneksyon</translation>
    </message>
    <message>
        <source>创建一个新的连接.</source>
        <translation>Kree en nouvo koneksyon.</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>Exporte konfigirasyon</translation>
    </message>
    <message>
        <source>导出已有的连接和配置.</source>
        <translation>Exporte bann koneksyon ek konfigirasyon ki egziste.</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Enporte konfigirasyon</translation>
    </message>
    <message>
        <source>导入配置至VelmoShell.</source>
        <translation>Enporte en konfigirasyon dan VelmoShell.</translation>
    </message>
    <message>
        <source>日志留存</source>
        <translation>Zournal sesyon</translation>
    </message>
    <message>
        <source>留存后续终端输入和输出.</source>
        <translation>Anrezistre bann lantre ek sorti terminal apartir aprezan.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Sorti</translation>
    </message>
    <message>
        <source>退出Velmoconsole应用程序.</source>
        <translation>Sorti dan aplikasyon VelmoShell.</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Kopye</translation>
    </message>
    <message>
        <source>拷贝已选择的文本.</source>
        <translation>Kopye tekst ki&apos;n ganny seleksyonnen.</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Kole</translation>
    </message>
    <message>
        <source>粘贴已选择的文本到光标处.</source>
        <translation>Kole tekst ki&apos;n ganny seleksyonnen kot kirser.</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Kopye e kole</translation>
    </message>
    <message>
        <source>拷贝已选择的文本并粘贴到光标.</source>
        <translation>Kopye tekst ki&apos;n ganny seleksyonnen e kol li kot kirser.</translation>
    </message>
    <message>
        <source>全选/取消全选</source>
        <translation>Seleksyonn tou/anil seleksyon</translation>
    </message>
    <message>
        <source>选择当前窗口所有文本或者取消选择当前窗口所有文本.</source>
        <translation>Seleksyonn tou tekst dan fenet aktyel oubyen anil seleksyon.</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Vid tanpon</translation>
    </message>
    <message>
        <source>清空缓冲区内容.</source>
        <translation>Vid sa ki dan tanpon.</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Netway ekran</translation>
    </message>
    <message>
        <source>清空屏幕显示内容.</source>
        <translation>Netway sa ki lo ekran.</translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation>Bar meni</translation>
    </message>
    <message>
        <source>控制菜单栏是否显示.</source>
        <translation>Montre oubyen kasyet bar meni.</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Bar zouti</translation>
    </message>
    <message>
        <source>控制工具栏是否显示.</source>
        <translation>Montre oubyen kasyet bar zouti.</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Zesyon koneksyon</translation>
    </message>
    <message>
        <source>进行连接管理.</source>
        <translation>Zer bann koneksyon.</translation>
    </message>
    <message>
        <source>命令窗口</source>
        <translation>Fenet komann</translation>
    </message>
    <message>
        <source>控制命令窗口是否显示.</source>
        <translation>Montre oubyen kasyet fenet komann.</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Paramet koneksyon aktyel</translation>
    </message>
    <message>
        <source>修改当前连接配置.</source>
        <translation>Modifye paramet koneksyon aktyel.</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Paramet koneksyon par defo</translation>
    </message>
    <message>
        <source>修改默认连接配置.</source>
        <translation>Modifye paramet koneksyon par defo.</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Paramet zeneral</translation>
    </message>
    <message>
        <source>修改全局配置.</source>
        <translation>Modifye paramet zeneral.</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Onglet</translation>
    </message>
    <message>
        <source>控制标签是否展示.</source>
        <translation>Montre oubyen kasyet bann onglet.</translation>
    </message>
    <message>
        <source>垂直平铺</source>
        <translation>Aranz vertikal</translation>
    </message>
    <message>
        <source>配置连接窗口为垂直平铺.</source>
        <translation>Aranz bann fenet koneksyon vertikalman.</translation>
    </message>
    <message>
        <source>水平平铺</source>
        <translation>Aranz orizontal</translation>
    </message>
    <message>
        <source>配置连接窗口为水平平铺.</source>
        <translation>Aranz bann fenet koneksyon orizontalman.</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>Dokimantasyon</translation>
    </message>
    <message>
        <source>程序帮助说明文档.</source>
        <translation>Dokimantasyon led pou sa program.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Verifye mizazour</translation>
    </message>
    <message>
        <source>检查软件更新.</source>
        <translation>Verifye si i annan mizazour lozisyel.</translation>
    </message>
    <message>
        <source>关于维尔莫终端</source>
        <translation>Apropo VelmoShell</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Konekte</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Dekonekte</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>Anvoy fichye</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichye</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifye</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Afisaz</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Opsyon</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Fenet</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Koneksyon in koupe</translation>
    </message>
    <message>
        <source>服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。
新指纹: %1</source>
        <translation>Lakle ki server in anvoye i diferan avek lanprent ki&apos;n ganny sove. I kapab annan en dimoun ki pe entersepte sa koneksyon.
Nouvo lanprent: %1</translation>
    </message>
    <message>
        <source>正在连接 %1@%2:%3 ...</source>
        <translation>Pe konekte avek %1@%2:%3 ...</translation>
    </message>
    <message>
        <source>启动更新程序...</source>
        <translation>Pe lans program mizazour...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal未打开，无法操作日志！</source>
        <translation>Okenn terminal pa ouver, pa kapab zer zournal!</translation>
    </message>
    <message>
        <source>连接异常，无法操作日志！</source>
        <translation>Koneksyon pa normal, pa kapab zer zournal!</translation>
    </message>
    <message>
        <source>Terminal未打开，无法打开对应sftp窗口！</source>
        <translation>Okenn terminal pa ouver, pa kapab ouver son fenet SFTP!</translation>
    </message>
    <message>
        <source>连接异常，无法打开对应sftp窗口！</source>
        <translation>Koneksyon pa normal, pa kapab ouver son fenet SFTP!</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Mizazour lozisyel</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即前往更新？</source>
        <translation>En nouvo versyon i disponib. Met azour aprezan?</translation>
    </message>
    <message>
        <source>去更新</source>
        <translation>Met azour</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anile</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>Konfirm fermen</translation>
    </message>
    <message>
        <source>仍有 %1 个会话处于连接状态，确定要退出吗？</source>
        <translation>%1 sesyon i ankor konnekte. Ou sir ou anvi sorti?</translation>
    </message>
    <message>
        <source>此会话仍处于连接状态，确定要关闭吗？</source>
        <translation>Sa sesyon i ankor konnekte. Ou sir ou anvi fermen li?</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermen</translation>
    </message>
    <message>
        <source>不再询问</source>
        <translation>Pa demann ankor</translation>
    </message>
    <message>
        <source>%1 秒后自动重新连接，按 Enter 键立即重新连接</source>
        <translation>Rekonekte otomatikman dan %1 segonn, pres Enter pour rekonekte konmela</translation>
    </message>
    <message>
        <source>按 Enter 键重新连接</source>
        <translation>Pres Enter pour rekonekte</translation>
    </message>
    <message>
        <source>维尔莫终端</source>
        <translation>Terminal Velmo</translation>
    </message>
    <message>
        <source>双击左侧的会话即可连接，或者：</source>
        <translation>Double-klik lo en sesyon agos pour konekte, oubyen:</translation>
    </message>
    <message>
        <source>配置已导入：%1 个会话，%2 个文件夹。</source>
        <translation>Konfigirasyon in ganny enporte: %1 sesyon, %2 dosye.</translation>
    </message>
    <message>
        <source>隧道...</source>
        <translation>Tinel...</translation>
    </message>
    <message>
        <source>当前连接的端口转发及其状态</source>
        <translation>Transfer port koneksyon aktyel ek zot leta</translation>
    </message>
    <message>
        <source>隧道</source>
        <translation>Tinel</translation>
    </message>
    <message>
        <source>请先打开一个连接。</source>
        <translation>Ouver en koneksyon avan.</translation>
    </message>
    <message>
        <source>广播输入：%1 个终端接收</source>
        <translation>Difizyon lantre, terminal ki resevwar: %1</translation>
    </message>
    <message>
        <source>停止广播</source>
        <translation>Aret difizyon</translation>
    </message>
    <message>
        <source>“%1”已断开，不再接收广播</source>
        <translation>&quot;%1&quot; in dekonekte, li pa resevwar difizyon ankor</translation>
    </message>
    <message>
        <source>本地终端</source>
        <translation>Terminal lokal</translation>
    </message>
    <message>
        <source>在本机打开一个登录 shell.</source>
        <translation>Ouver en shell login lo sa lordinater.</translation>
    </message>
    <message>
        <source>广播输入</source>
        <translation>Difizyon lantre</translation>
    </message>
    <message>
        <source>广播输入 (Ctrl+Shift+B)</source>
        <translation>Difizyon lantre (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>在一个终端中输入的内容同时发送到所有接收广播的终端.</source>
        <translation>Sa ki tape dan en terminal i ale an menm tan dan tou terminal ki resevwar difizyon.</translation>
    </message>
    <message>
        <source>本地终端没有文件传输窗口。</source>
        <translation>Terminal lokal pa annan fenet transfer fisye.</translation>
    </message>
    <message>
        <source>无法启动 shell %1：%2</source>
        <translation>Pa kapab lans shell %1: %2</translation>
    </message>
    <message>
        <source>shell 以状态 %1 退出</source>
        <translation>Shell in fini avek leta %1</translation>
    </message>
    <message>
        <source>本地 shell 已退出</source>
        <translation>Shell lokal in fini</translation>
    </message>
    <message>
        <source>按 Enter 键重新启动 shell</source>
        <translation>Pes Enter pou relans shell la</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Komann sovgarde</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>%1 sesyon pa&apos;n kapab ganny sovgarde: %2</translation>
    </message>
    <message>
        <source>锁定已保存的密码</source>
        <translation>Lok bann modpas anrezistre</translation>
    </message>
    <message>
        <source>从内存中清除主密钥，下次需要时再询问.</source>
        <translation>Efas lakle prensipal dan memwar; i pou ganny demande ankor kan i bezwen.</translation>
    </message>
    <message>
        <source>主密码…</source>
        <translation>Modpas prensipal…</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Modpas prensipal</translation>
    </message>
    <message>
        <source>设置或更改保护已保存密码的主密码.</source>
        <translation>Met oubyen sanz modpas prensipal ki protez bann modpas anrezistre.</translation>
    </message>
    <message>
        <source>本地终端没有隧道。</source>
        <translation>En terminal lokal napa tinel.</translation>
    </message>
</context>
<context>
    <name>MasterKeyDialog</name>
    <message>
        <source>主密码保护已保存的会话密码、密钥密码短语和密钥文件路径。请输入主密码以使用它们。</source>
        <translation>Modpas prensipal i protez bann modpas sesyon, fraz sekre lakle ek semen fisye lakle anrezistre. Rant modpas prensipal pou servi zot.</translation>
    </message>
    <message>
        <source>没有可用的桌面密钥环。请设置一个主密码来保护已保存的会话密码、密钥密码短语和密钥文件路径。每次启动时会询问一次。</source>
        <translation>Napa okenn trouso lakle desktop disponib. Met en modpas prensipal pou protez bann modpas sesyon, fraz sekre lakle ek semen fisye lakle anrezistre. I pou ganny demande en fwa sak fwa ou demar.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将移出设置文件。没有可用的桌面密钥环，请设置一个主密码来保护它。每次启动时会询问一次。</source>
        <translation>Lakle prensipal ki protez bann modpas anrezistre pe sorti dan fisye paramet. Napa okenn trouso lakle desktop disponib; met en modpas prensipal pou protez li. I pou ganny demande en fwa sak fwa ou demar.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将不再保存在桌面密钥环中，而由主密码保护。每次启动时会询问一次。</source>
        <translation>Lakle prensipal ki protez bann modpas anrezistre pa pou ganny gard dan trouso lakle desktop ankor, me i pou ganny protez par en modpas prensipal. I pou ganny demande en fwa sak fwa ou demar.</translation>
    </message>
    <message>
        <source>请输入当前主密码和新主密码。会话文件不会改动。</source>
        <translation>Rant modpas prensipal aktyel ek nouvo modpas. Bann fisye sesyon pa pou ganny sanze.</translation>
    </message>
    <message>
        <source>请设置新的主密码。之前保存的密码已无法恢复。</source>
        <translation>Met en nouvo modpas prensipal. Bann modpas ki ti anrezistre avan pa kapab ganny rekipere.</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Modpas prensipal</translation>
    </message>
    <message>
        <source>主密码：</source>
        <translation>Modpas prensipal:</translation>
    </message>
    <message>
        <source>当前主密码：</source>
        <translation>Modpas prensipal aktyel:</translation>
    </message>
    <message>
        <source>新主密码：</source>
        <translation>Nouvo modpas prensipal:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Rant ankor:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anile</translation>
    </message>
    <message>
        <source>忘记主密码…</source>
        <translation>Mon&apos;n bliy modpas prensipal…</translation>
    </message>
    <message>
        <source>主密码不能为空。</source>
        <translation>Modpas prensipal pa kapab vid.</translation>
    </message>
    <message>
        <source>两次输入的主密码不一致。</source>
        <translation>De modpas prensipal pa parey.</translation>
    </message>
    <message>
        <source>没有主密码就无法打开已保存的会话密码、密钥密码短语和密钥文件路径，它们将会丢失；会话本身会保留。

要设置新的主密码并从头开始吗？</source>
        <translation>San modpas prensipal, bann modpas sesyon, fraz sekre lakle ek semen fisye lakle anrezistre pa kapab ganny ouver e zot pou ganny perdi; bann sesyon li menm i reste.

Met en nouvo modpas prensipal e rekomanse?</translation>
    </message>
    <message>
        <source>主密码不正确。</source>
        <translation>Modpas prensipal pa bon.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：它可能已被锁定，也可能已丢失这个主密钥。若已锁定，请解锁后重新启动本程序。

若已丢失，已保存的会话密码、密钥密码短语和密钥文件路径无法恢复，会话本身会保留。要用新的主密钥从头开始吗？</source>
        <translation>Trouso lakle desktop pa&apos;n donn lakle prensipal ki protez bann modpas anrezistre: petet i lok, oubyen petet in perdi sa lakle. Si i lok, delok li e demar sa program ankor.

Si in perdi, bann modpas sesyon, fraz sekre lakle ek semen fisye lakle anrezistre pa kapab ganny rekipere; bann sesyon li menm i reste. Rekomanse avek en nouvo lakle prensipal?</translation>
    </message>
    <message>
        <source>无法保存保护密码的主密钥：%1
本次运行中不会保存新的密码。</source>
        <translation>Pa&apos;n kapab gard lakle prensipal ki protez bann modpas: %1
Okenn nouvo modpas pa pou ganny anrezistre pandan sa fwa.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：%1
本次运行中已保存的密码不可用，会话本身不受影响。</source>
        <translation>Trouso lakle desktop pa&apos;n donn lakle prensipal ki protez bann modpas anrezistre: %1
Bann modpas anrezistre pa disponib pandan sa fwa; bann sesyon li menm pa afekte.</translation>
    </message>
    <message>
        <source>无法把主密钥移出设置文件：%1
主密钥仍留在原处，已保存的密码照常可用。下次启动时会再试一次。</source>
        <translation>Pa&apos;n kapab sorti lakle prensipal dan fisye paramet: %1
Lakle prensipal i reste kot i ti ete e bann modpas anrezistre i marse parey avan. Prosen demaraz pou esey ankor.</translation>
    </message>
    <message>
        <source>保存主密钥的文件已损坏：%1
已保存的密码本次不可用，文件未被改动。</source>
        <translation>Fisye ki gard lakle prensipal in domaze: %1
Bann modpas anrezistre pa disponib sa fwa; fisye pa&apos;n ganny sanze.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Pa&apos;n kapab ekri %1</translation>
    </message>
</context>
<context>
    <name>PortForwarder</name>
    <message>
        <source>无法监听 %1:%2：%3</source>
        <translation>pa kapab ekout lo %1:%2: %3</translation>
    </message>
    <message>
        <source>服务器拒绝在 %1:%2 监听（可能禁用了端口转发）</source>
        <translation>server in refiz ekout lo %1:%2 (petet transfer port in ferme)</translation>
    </message>
    <message>
        <source>服务器无法在 %1:%2 监听：%3</source>
        <translation>server pa kapab ekout lo %1:%2: %3</translation>
    </message>
    <message>
        <source>无法连接到 %1:%2：%3</source>
        <translation>pa kapab konekte avek %1:%2: %3</translation>
    </message>
    <message>
        <source>SOCKS 请求无效：%1</source>
        <translation>demann SOCKS pa valid: %1</translation>
    </message>
    <message>
        <source>服务器无法连接到 %1:%2：%3</source>
        <translation>server pa kapab konekte avek %1:%2: %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Erer</translation>
    </message>
    <message>
        <source>Unable to load document.</source>
        <translation>Pa kapab sarz dokiman.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ferm</translation>
    </message>
</context>
<context>
    <name>SavedCommandsPanel</name>
    <message>
        <source>新建</source>
        <translation>Nouvo</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifye</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Efase</translation>
    </message>
    <message>
        <source>发送到当前终端</source>
        <translation>Avoy dan terminal aktyel</translation>
    </message>
    <message>
        <source>发送到广播终端</source>
        <translation>Avoy dan terminal difizyon</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Komann sovgarde</translation>
    </message>
    <message>
        <source>用 {{名称}} 标出发送前要填写的部分，例如 tail -n 100 {{文件}}</source>
        <translation>Servi {{non}} pou mark sa ki pou ranpli avan avoye, par egzanp tail -n 100 {{fisye}}</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Dosye</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Komann</translation>
    </message>
    <message>
        <source>名称和命令都不能为空。</source>
        <translation>Non ek komann pa kapab vid.</translation>
    </message>
    <message>
        <source>发送前请填写：</source>
        <translation>Ranpli avan avoye:</translation>
    </message>
    <message>
        <source>还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。</source>
        <translation>Pankor ena okenn komann anrezistre. Klik lo «Nouvo» pou anrezistre en komann ki ou servi souvan, apre double-klik lo li pou avoy li dan terminal.</translation>
    </message>
</context>
<context>
    <name>SessionAuthFields</name>
    <message>
        <source>自动（代理、密钥、密码）</source>
        <translation>Otomatik (azan, lakle, modpas)</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Modpas</translation>
    </message>
    <message>
        <source>密钥文件</source>
        <translation>Fisye lakle</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Rode...</translation>
    </message>
    <message>
        <source>选择私钥文件</source>
        <translation>Swazir en fisye lakle prive</translation>
    </message>
    <message>
        <source>私钥文件路径</source>
        <translation>Semen fisye lakle prive</translation>
    </message>
</context>
<context>
    <name>SessionManager</name>
    <message>
        <source>确认</source>
        <translation>Konfirmasyon</translation>
    </message>
    <message>
        <source>删除会话？</source>
        <translation>Efas sa sesyon?</translation>
    </message>
    <message>
        <source>重命名文件夹</source>
        <translation>Sanz non dosye</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Non:</translation>
    </message>
    <message>
        <source>删除此文件夹和所有内部会话？</source>
        <translation>Efas sa dosye ek tou bann sesyon ki ladan?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erer</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>Pa kapab kree dosye</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Koneksyon</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Konekte</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifye</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Efase</translation>
    </message>
    <message>
        <source>删除文件夹</source>
        <translation>Efas dosye</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>Nouvo sesyon</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nouvo dosye</translation>
    </message>
    <message>
        <source>从 ~/.ssh/config 导入</source>
        <translation>Enporte depi ~/.ssh/config</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Enporte</translation>
    </message>
    <message>
        <source>已从 ~/.ssh/config 导入 %1 个会话到文件夹 %2。</source>
        <translation>%1 sesyon in ganny enporte depi ~/.ssh/config dan dosye %2.</translation>
    </message>
    <message>
        <source>无法移动</source>
        <translation>Pa kapab deplase</translation>
    </message>
    <message>
        <source>目标位置已有同名项目，或文件无法移动，以下项目留在原处：
%1</source>
        <translation>Destinasyon i deza annan en lelman avek sa menm non, oubyen nou pa ti kapab deplas fisye. Sa bann lelman i reste kot zot ti ete:
%1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Sanz non</translation>
    </message>
    <message>
        <source>此文件夹中已有名为 %1 的会话。</source>
        <translation>I annan deza en sesyon ki apel %1 dan sa dosye.</translation>
    </message>
    <message>
        <source>会话名称“%1”太长（最多 %2 字节），会话未保存。</source>
        <translation>Non sesyon &quot;%1&quot; i tro long (maksimonm %2 octet), sesyon pa&apos;n ganny sov.</translation>
    </message>
    <message>
        <source>无法保存会话“%1”。</source>
        <translation>Pa&apos;n kapab sov sesyon &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>正在从 ~/.ssh/config 导入会话…</source>
        <translation>Pe enporte bann sesyon depi ~/.ssh/config…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anile</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>%1 sesyon pa&apos;n kapab ganny sovgarde: %2</translation>
    </message>
</context>
<context>
    <name>SessionTunnelFields</name>
    <message>
        <source>跳板机：</source>
        <translation>Lotel pasaz:</translation>
    </message>
    <message>
        <source>会话名称或 用户@主机:端口，多个按顺序用逗号分隔</source>
        <translation>non sesyon ouswa itilizater@lotel:port, plizyer dan lord separe par virgil</translation>
    </message>
    <message>
        <source>端口转发：</source>
        <translation>Transfer port:</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>监听地址</source>
        <translation>Ladres ekout</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Port ekout</translation>
    </message>
    <message>
        <source>目标主机</source>
        <translation>Lotel destinasyon</translation>
    </message>
    <message>
        <source>目标端口</source>
        <translation>Port destinasyon</translation>
    </message>
    <message>
        <source>添加转发</source>
        <translation>Azout transfer</translation>
    </message>
    <message>
        <source>删除转发</source>
        <translation>Tir transfer</translation>
    </message>
    <message>
        <source>X11 转发（远程图形程序显示在本机）</source>
        <translation>Transfer X11 (bann program grafik lwen i afise lo sa masin)</translation>
    </message>
    <message>
        <source>只转发端口，不打开终端</source>
        <translation>Zis transfer port, pa ouver terminal</translation>
    </message>
    <message>
        <source>端口转发</source>
        <translation>Transfer port</translation>
    </message>
    <message>
        <source>第 %1 行的端口转发不完整或端口无效。</source>
        <translation>Transfer port dan ranze %1 pa konplet ouswa port pa valid.</translation>
    </message>
    <message>
        <source>转发 %1 将在 %2 上监听，其他计算机也可能通过它连接。仍要这样设置吗？</source>
        <translation>Transfer %1 pou ekout lo %2, kot lezot lordinater osi kapab konekte atraver li. Ou anvi met li koumsa kanmenm?</translation>
    </message>
    <message>
        <source>本地 (-L)</source>
        <translation>Lokal (-L)</translation>
    </message>
    <message>
        <source>远程 (-R)</source>
        <translation>Lwen (-R)</translation>
    </message>
    <message>
        <source>动态 SOCKS (-D)</source>
        <translation>SOCKS dinamik (-D)</translation>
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
        <translation>Koneksyon: %1</translation>
    </message>
</context>
<context>
    <name>SftpWorker</name>
    <message>
        <source>无法连接到 %1:%2</source>
        <translation>Pa kapab konekte avek %1:%2</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>Lakle host pa&apos;n ganny aksepte</translation>
    </message>
    <message>
        <source>SFTP连接无效</source>
        <translation>Koneksyon SFTP pa valid</translation>
    </message>
    <message>
        <source>本地文件不存在</source>
        <translation>Fichye lokal pa egziste</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Anvwa in fayi</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Telesarzman in fayi</translation>
    </message>
    <message>
        <source>本地目录不存在</source>
        <translation>Dosye lokal pa egziste</translation>
    </message>
    <message>
        <source>文件夹上传失败</source>
        <translation>Anvwa dosye in fayi</translation>
    </message>
    <message>
        <source>无法创建本地目录</source>
        <translation>Pa kapab kree dosye lokal</translation>
    </message>
    <message>
        <source>文件夹下载失败</source>
        <translation>Telesarzman dosye in fayi</translation>
    </message>
    <message>
        <source>上传 %1</source>
        <translation>Anvoy %1</translation>
    </message>
    <message>
        <source>下载 %1</source>
        <translation>Telesarz %1</translation>
    </message>
    <message>
        <source>上传目录 %1</source>
        <translation>Anvoy dosye %1</translation>
    </message>
    <message>
        <source>下载文件夹 %1</source>
        <translation>Telesarz dosye %1</translation>
    </message>
    <message>
        <source>文件夹中的条目超过 %1 个，下载已停止</source>
        <translation>Dosye i annan plis ki %1 lantre; telesarzman in arete</translation>
    </message>
    <message>
        <source>文件夹层级超过 %1 层，下载已停止</source>
        <translation>Dosye i annan plis ki %1 nivo; telesarzman in arete</translation>
    </message>
    <message>
        <source>本地已有同名的符号链接：%1</source>
        <translation>I deza annan en lyen senbolik avek sa menm non lokalman: %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Anile</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>Sote</translation>
    </message>
    <message>
        <source>无法完整读取远程文件夹 %1，下载已停止</source>
        <translation>Pa&apos;n kapab lir tou repertwar lwen %1, telesarzman in arete</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>连接被拒绝：%1</source>
        <translation>Koneksyon refize: %1</translation>
    </message>
    <message>
        <source>找不到主机：%1</source>
        <translation>Pa trouv lotel: %1</translation>
    </message>
    <message>
        <source>连接超时：%1</source>
        <translation>Koneksyon in pran tro lontan: %1</translation>
    </message>
    <message>
        <source>无法连接到 %1：%2</source>
        <translation>Pa kapab konekte avek %1: %2</translation>
    </message>
    <message>
        <source>SSH握手失败：%1</source>
        <translation>Negosyasyon SSH in rate: %1</translation>
    </message>
    <message>
        <source>登录失败。服务器接受：%1；已尝试：%2</source>
        <translation>Login in rate. Server i aksepte: %1; sa ki&apos;n eseye: %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>nanryen</translation>
    </message>
    <message>
        <source>无法打开终端：%1</source>
        <translation>Pa kapab ouver terminal: %1</translation>
    </message>
    <message>
        <source>未设置密钥文件</source>
        <translation>okenn fisye lakle</translation>
    </message>
    <message>
        <source>没有代理</source>
        <translation>okenn azan</translation>
    </message>
    <message>
        <source>密钥被拒绝</source>
        <translation>lakle refize</translation>
    </message>
    <message>
        <source>代理中没有密钥</source>
        <translation>okenn lakle dan azan</translation>
    </message>
    <message>
        <source>无法读取密钥文件</source>
        <translation>pa kapab lir fisye lakle</translation>
    </message>
    <message>
        <source>需要密码短语</source>
        <translation>bezwen fraz sekre</translation>
    </message>
    <message>
        <source>密码短语错误</source>
        <translation>fraz sekre pa bon</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>anile</translation>
    </message>
    <message>
        <source>回答被拒绝</source>
        <translation>repons refize</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>modpas refize</translation>
    </message>
    <message>
        <source>没有保存密码</source>
        <translation>okenn modpas anrezistre</translation>
    </message>
    <message>
        <source>主机密钥已改变，连接未建立</source>
        <translation>Lakle lotel in sanze; pa&apos;n konekte</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>Lakle lotel pa&apos;n aksepte</translation>
    </message>
    <message>
        <source>%1:%2 在 %3 秒内未完成 SSH 握手</source>
        <translation>%1:%2 pa&apos;n fini lanmen SSH dan %3 s</translation>
    </message>
    <message>
        <source>服务器已 %1 秒无应答</source>
        <translation>pa okenn repons sorti kot server depi %1 s</translation>
    </message>
    <message>
        <source>跳板机 %1/%2：%3</source>
        <translation>lotel pasaz %1 lo %2: %3</translation>
    </message>
    <message>
        <source>%1：无法连接到下一跳 %2:%3（%4）</source>
        <translation>%1: pa kapab zwenn prosen pasaz %2:%3 (%4)</translation>
    </message>
    <message>
        <source>目标主机：%1</source>
        <translation>lotel destinasyon: %1</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>选择日志文件保存路径</source>
        <translation>Swazir kote pou sov fichye zournal</translation>
    </message>
    <message>
        <source>日志文件 (*.log);;所有文件 (*)</source>
        <translation>Fichye zournal (*.log);;Tou fichye (*)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Konfirmasyon</translation>
    </message>
    <message>
        <source>未选择日志文件，是否取消开启日志？</source>
        <translation>Ou pa&apos;n swazir okenn fichye zournal. Anil demaraz zournal?</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Kopye</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Kole</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Kopye e kole</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleksyonn tou</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Vid tanpon</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Netway ekran</translation>
    </message>
    <message>
        <source>确认粘贴</source>
        <translation>Konfirm koler</translation>
    </message>
    <message>
        <source>要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？</source>
        <translation>Sa ki ou pe koler i annan %1 lalign, e sak lalign pou ganny egzekite toudswit konman en komann. Anvoy li?</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Rod</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Respekte lakaz</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Presedan</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Swivan</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermen</translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>Okenn rezilta</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Kopye lyen</translation>
    </message>
    <message>
        <source>无法打开日志文件：%1
%2</source>
        <translation>Pa kapab ouver fisye zournal: %1
%2</translation>
    </message>
    <message>
        <source>广播接收中</source>
        <translation>Pe resevwar difizyon</translation>
    </message>
    <message>
        <source>未接收广播</source>
        <translation>Pa pe resevwar difizyon</translation>
    </message>
    <message>
        <source>点击后此终端不再接收广播输入</source>
        <translation>Klik pou sa terminal pa resevwar lantre difize ankor</translation>
    </message>
    <message>
        <source>点击后此终端也接收广播输入</source>
        <translation>Klik pou sa terminal osi resevwar lantre difize</translation>
    </message>
</context>
<context>
    <name>TunnelsDialog</name>
    <message>
        <source>类型</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Ekout</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Destinasyon</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Leta</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Koneksyon</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Avoye</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>Resevwar</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Detay</translation>
    </message>
    <message>
        <source>隧道 - %1</source>
        <translation>Tinel - %1</translation>
    </message>
    <message>
        <source>此会话没有端口转发。可在会话设置中添加。</source>
        <translation>Sa sesyon pa annan okenn transfer port. Ou kapab azout zot dan paramet sesyon.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Ferme</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>远程</source>
        <translation>Lwen</translation>
    </message>
    <message>
        <source>服务器 %1</source>
        <translation>server %1</translation>
    </message>
    <message>
        <source>动态</source>
        <translation>Dinamik</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Pa konekte</translation>
    </message>
    <message>
        <source>正在监听</source>
        <translation>Pe ekoute</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Fayi</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>正在检查更新...</source>
        <translation>Pe verifye mizazour...</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Met azour aprezan</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Mizazour lozisyel</translation>
    </message>
    <message>
        <source>发现新版本:</source>
        <translation>Nouvo versyon disponib:</translation>
    </message>
    <message>
        <source>更新时间:</source>
        <translation>Dat piblikasyon:</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>pa koni</translation>
    </message>
    <message>
        <source>✔ 发现新版本:</source>
        <translation>✔ Nouvo versyon disponib:</translation>
    </message>
    <message>
        <source>🕒 更新时间:</source>
        <translation>🕒 Dat piblikasyon:</translation>
    </message>
    <message>
        <source>—— 更新内容 ——</source>
        <translation>—— Sa ki nouvo ——</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Ou deza annan dernyen versyon</translation>
    </message>
    <message>
        <source>✔ 未检测到新版本</source>
        <translation>✔ Pa&apos;n trouv okenn nouvo versyon</translation>
    </message>
    <message>
        <source>✅ 下载完成: </source>
        <translation>✅ Telesarzman in fini: </translation>
    </message>
    <message>
        <source>更新下载完成</source>
        <translation>Mizazour in telesarze</translation>
    </message>
    <message>
        <source>更新包已下载完成，是否立即重启并安装？</source>
        <translation>Pake mizazour in fini telesarze. Redemar e enstal li aprezan?</translation>
    </message>
    <message>
        <source>🔄 用户确认立即安装，正在重启更新...</source>
        <translation>🔄 Enstalasyon in ganny konfirmen, pe redemar pou met azour...</translation>
    </message>
    <message>
        <source>⏸️ 用户选择暂不安装</source>
        <translation>⏸️ Enstalasyon in ganny ranvwaye</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>Pe telesarze...</translation>
    </message>
    <message>
        <source>🚀 开始下载更新包...</source>
        <translation>🚀 Pe konmans telesarz pake mizazour...</translation>
    </message>
    <message>
        <source>开始检查更新...</source>
        <translation>Pe konmans verifye mizazour...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermen</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>Verifikasyon mizajour in ganny en problem</translation>
    </message>
    <message>
        <source>%1% 已下载 (%2 / %3)</source>
        <translation>%1% in telesarze (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>❌ 无效的更新地址: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Ladres mizazour pa valid: %1. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>网络请求失败，重试中...</source>
        <translation>Demann rezo in fayi, pe reesey...</translation>
    </message>
    <message>
        <source>❌ 网络错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Erer rezo: %1. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>❌ 无效的JSON响应，请稍后再试或联系技术支持。</source>
        <translation>❌ Repons JSON pa valid. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>❌ Manifest下载错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Erer telesarzman manifest: %1. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>❌ manifest JSON异常，请稍后再试或联系技术支持。</source>
        <translation>❌ JSON manifest pa korek. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>没有适用于该平台的软件包: %1,请联系开发人员获取支持。</source>
        <translation>Napa okenn pake pou sa platform: %1. Kontakte bann devlopper pou ganny led.</translation>
    </message>
    <message>
        <source>❌ Manifest路径为空，请稍后再试或联系技术支持。</source>
        <translation>❌ Semen manifest i vid. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。</source>
        <translation>❌ Verifikasyon mizazour in fayi apre plizyer esey. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>❌ 下载URL为空，请稍后再试或联系技术支持。</source>
        <translation>❌ URL telesarzman i vid. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>❌ 无法写入文件，请检查文件权限或联系技术支持。</source>
        <translation>❌ Pa kapab ekrir fichye. Verifye permisyon fichye oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>开始下载更新包...</source>
        <translation>Pe konmans telesarz pake mizazour...</translation>
    </message>
    <message>
        <source>❌ 下载错误%1，请稍后再试或联系技术支持。</source>
        <translation>❌ Erer telesarzman: %1. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>❌ HTTP错误：%1，请稍后再试或联系技术支持。</source>
        <translation>❌ Erer HTTP: %1. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。</source>
        <translation>Verifikasyon checksum in fayi! Ti ekspekte: %1, ti ganny: %2. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>✅ 下载更新文件成功！</source>
        <translation>✅ Fichye mizazour in telesarze avek siksè!</translation>
    </message>
    <message>
        <source>文件路径：%1</source>
        <translation>Semen fichye: %1</translation>
    </message>
    <message>
        <source>❌ 未找到更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Pa&apos;n trouv program mizazour: %1. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Pa kapab lans program mizazour: %1. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。</source>
        <translation>❌ Pake mizazour in ganny refize: i napa en valer verifikasyon ki&apos;n ganny sinyen. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>❌ 更新地址必须使用 https: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Adres mizazour i bezwen servi https: %1. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Lenformasyon mizazour in ganny refize, i napa en siyatir valid: %1. Esey ankor pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>❌ 更新信息超过 %1 KB，已拒绝: %2，请稍后再试或联系技术支持。</source>
        <translation>❌ Lenformasyon mizazour i depas %1 KB, i&apos;n ganny refize: %2, silvouple esey pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>❌ 更新包超过 %1 字节，已停止下载，请稍后再试或联系技术支持。</source>
        <translation>❌ Pake mizazour i depas %1 octet, telesarzman in arete, silvouple esey pli tar oubyen kontakte sipor teknik.</translation>
    </message>
    <message>
        <source>正在下载 %1 (%2)</source>
        <translation>Pe telesarze %1 (%2)</translation>
    </message>
    <message>
        <source>正在下载 %1% (%2/%3, %4)</source>
        <translation>Pe telesarze %1% (%2/%3, %4)</translation>
    </message>
</context>
<context>
    <name>configDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Paramet</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Paramet koneksyon aktyel</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Paramet koneksyon par defo</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Paramet zeneral</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>Non koneksyon:</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Por:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Non itilizater:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Paswor:</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Kler</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Fonse</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Swiv sistenm</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Lang:</translation>
    </message>
    <message>
        <source>主题:</source>
        <translation>Tem:</translation>
    </message>
    <message>
        <source>字体大小:</source>
        <translation>Tay lekritir:</translation>
    </message>
    <message>
        <source>发送命令:</source>
        <translation>Anvoy komann:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avi</translation>
    </message>
    <message>
        <source>连接名称不能为空，请输入连接名称！</source>
        <translation>Non koneksyon pa kapab vid. Silvouple antre en non koneksyon!</translation>
    </message>
    <message>
        <source>关闭已连接的会话前询问</source>
        <translation>Demann avan fermen bann sesyon konnekte</translation>
    </message>
    <message>
        <source>断线后自动重新连接</source>
        <translation>Rekonekte otomatikman apre en dekoneksyon</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Dezaktive</translation>
    </message>
    <message>
        <source>保活间隔（秒）:</source>
        <translation>Entervall keepalive (segonn):</translation>
    </message>
    <message>
        <source>选中即复制，鼠标中键粘贴</source>
        <translation>Kopye kan seleksyonnen, koler avek bouton milye lasouri</translation>
    </message>
    <message>
        <source>字体:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>同时传输的文件数:</source>
        <translation>Konbyen fisye transfere anmemtan:</translation>
    </message>
    <message>
        <source>传输窗口“用编辑器打开”远程文件时运行的命令，例如 gedit {file}。{file} 代表本地副本，命令中没有 {file} 时副本加在末尾；含空格的部分用双引号括起来。留空则用 xdg-open。</source>
        <translation>Komann ki lafnet transfer i lans pour “Ouver avek editer” en fisye lwen, par egzanp gedit {file}. {file} i reprezant kopi lokal; san {file}, kopi i azoute lafen. Met bann parti ki annan lespas ant de gimyon. Vid: xdg-open.</translation>
    </message>
    <message>
        <source>编辑器命令:</source>
        <translation>Komann editer:</translation>
    </message>
</context>
<context>
    <name>sftpDialog</name>
    <message>
        <source>本地路径</source>
        <translation>Semen lokal</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tay</translation>
    </message>
    <message>
        <source>远程路径</source>
        <translation>Semen lo server</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Non fichye</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Anvoye</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Telesarze</translation>
    </message>
    <message>
        <source>刷新远端文件</source>
        <translation>Rafresi fichye lo server</translation>
    </message>
    <message>
        <source>刷新本地文件</source>
        <translation>Rafresi fichye lokal</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Ferm</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>Fichye lokal</translation>
    </message>
    <message>
        <source>SFTP连接失败：%1</source>
        <translation>Koneksyon SFTP in fayi: %1</translation>
    </message>
    <message>
        <source>已跳过不安全的远程文件名（%1）：%2</source>
        <translation>Bann non fichye lo server ki pa sekirize in ganny sote (%1): %2</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Dat modifikasyon</translation>
    </message>
    <message>
        <source>切换本地目录：%1</source>
        <translation>Dosye lokal: %1</translation>
    </message>
    <message>
        <source>上传 %1 到 %2</source>
        <translation>Pe anvoy %1 ver %2</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permisyon</translation>
    </message>
    <message>
        <source>切换远程目录：%1</source>
        <translation>Dosye lo server: %1</translation>
    </message>
    <message>
        <source>下载: %1 -&gt; %2</source>
        <translation>Telesarze: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>暂时不支持从外部拖拽远程文件，请双击要上传的文件或者是点击上传按钮</source>
        <translation>Pa ankor kapab glis bann fichye lo server depi deor; double-klik lo fichye pou anvoye oubyen klik lo bouton Anvoye</translation>
    </message>
    <message>
        <source>上传任务启动失败: %1</source>
        <translation>Pa kapab konmans anvwa: %1</translation>
    </message>
    <message>
        <source>传输队列</source>
        <translation>Lalis transfer</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Non fichye</translation>
    </message>
    <message>
        <source>目的地址</source>
        <translation>Destinasyon</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progresyon</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Dire</translation>
    </message>
    <message>
        <source>传输速度</source>
        <translation>Vites</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Konmansman</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Fen</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Leta</translation>
    </message>
    <message>
        <source>准备中</source>
        <translation>Pe prepare</translation>
    </message>
    <message>
        <source>传输中</source>
        <translation>Pe transfere</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Fayi</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fini</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>Montre fisye kasyet</translation>
    </message>
    <message>
        <source>已拒绝下载 %1：这个名称不能用作本地文件名</source>
        <translation>Telesarzman %1 in refize: sa non pa kapab servi konman non en fisye lokal</translation>
    </message>
    <message>
        <source>传输失败：%1（%2）</source>
        <translation>Transfer in fayi: %1 (%2)</translation>
    </message>
    <message>
        <source>取消传输</source>
        <translation>Anil transfer</translation>
    </message>
    <message>
        <source>正在取消</source>
        <translation>Pe anile</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>Fisye i egziste deza</translation>
    </message>
    <message>
        <source>目标位置已有同名文件：
%1</source>
        <translation>I annan deza en fisye avek sa menm non la:
%1</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Ranplas</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Sanz non</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Sote</translation>
    </message>
    <message>
        <source>全部应用</source>
        <translation>Aplik pour tou</translation>
    </message>
    <message>
        <source>传输尚未完成</source>
        <translation>Transfer pa&apos;n fini ankor</translation>
    </message>
    <message>
        <source>还有 %1 个传输没有完成。关闭窗口会取消它们。</source>
        <translation>I ankor annan %1 transfer ki pa&apos;n fini. Si ou ferm lafnet, zot pou ganny anile.</translation>
    </message>
    <message>
        <source>取消传输并关闭</source>
        <translation>Anil transfer e ferm</translation>
    </message>
    <message>
        <source>继续传输</source>
        <translation>Kontinye transfer</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Anile</translation>
    </message>
    <message>
        <source>远程文件夹 %1 未能完整列出，显示的条目不全</source>
        <translation>Pa&apos;n kapab fer lalis konple repertwar lwen %1, bann lantre ki afise pa konple</translation>
    </message>
    <message>
        <source>未完成的传输</source>
        <translation>Transfer ki pa&apos;n fini</translation>
    </message>
    <message>
        <source>上次有 %1 个传输没有完成。现在继续吗？</source>
        <translation>%1 transfer pa&apos;n fini dernyen fwa. Kontinyen zot aprezan?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Kontinyen</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Abandonn</translation>
    </message>
    <message>
        <source>属性 - %1</source>
        <translation>Propriyete - %1</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Non:</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>Landrwa:</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Dosye</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fisye</translation>
    </message>
    <message>
        <source>符号链接（指向%1）</source>
        <translation>Lyen senbolik (ver: %1)</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Gran:</translation>
    </message>
    <message>
        <source>修改时间：</source>
        <translation>Modifye:</translation>
    </message>
    <message>
        <source>访问时间：</source>
        <translation>Aksede:</translation>
    </message>
    <message>
        <source>所有者：</source>
        <translation>Proprieter:</translation>
    </message>
    <message>
        <source>组：</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Lir</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Ekrir</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Egzekite</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Proprieter</translation>
    </message>
    <message>
        <source>组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>其他人</source>
        <translation>Lezot</translation>
    </message>
    <message>
        <source>八进制：</source>
        <translation>Oktal:</translation>
    </message>
    <message>
        <source>符号链接</source>
        <translation>Lyen senbolik</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nouvo dosye</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>Nouvo fisye</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriyete</translation>
    </message>
    <message>
        <source>已创建 %1</source>
        <translation>%1 in ganny kree</translation>
    </message>
    <message>
        <source>无法创建 %1</source>
        <translation>Pa kapab kree %1</translation>
    </message>
    <message>
        <source>已修改 %1 的权限</source>
        <translation>Permisyon %1 in ganny sanze</translation>
    </message>
    <message>
        <source>服务器拒绝修改 %1 的权限</source>
        <translation>Server in refiz sanz permisyon %1</translation>
    </message>
    <message>
        <source>“%1”不能用作名称</source>
        <translation>“%1” pa kapab servi konman non</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Esey ankor</translation>
    </message>
    <message>
        <source>清除已完成</source>
        <translation>Tir bann ki fini</translation>
    </message>
    <message>
        <source>已拒绝打开 %1：这个名称不能用作本地文件名</source>
        <translation>Pa&apos;n ouver %1: sa non pa kapab servi konman non en fisye lokal</translation>
    </message>
    <message>
        <source>无法创建存放 %1 的临时文件夹</source>
        <translation>Pa&apos;n kapab kree dosye tanporer pour %1</translation>
    </message>
    <message>
        <source>正在打开 %1</source>
        <translation>Pe ouver %1</translation>
    </message>
    <message>
        <source>无法打开 %1：服务器上读不到这个文件</source>
        <translation>Pa&apos;n kapab ouver %1: server pa les lir sa fisye</translation>
    </message>
    <message>
        <source>已上传 %1</source>
        <translation>%1 in anvoye</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>Pa&apos;n kapab ouver %1: %2</translation>
    </message>
    <message>
        <source>本地副本已换成服务器上的 %1</source>
        <translation>Kopi lokal in ranplase par %1 lo server</translation>
    </message>
    <message>
        <source>无法取回 %1：%2</source>
        <translation>Pa&apos;n kapab ramas %1 ankor: %2</translation>
    </message>
    <message>
        <source>上传 %1 失败：%2</source>
        <translation>Pa&apos;n reisi anvoy %1: %2</translation>
    </message>
    <message>
        <source>无法读取 %1 的本地副本</source>
        <translation>Pa&apos;n kapab lir kopi lokal %1</translation>
    </message>
    <message>
        <source>远程文件已被修改</source>
        <translation>Fisye lwen in sanze</translation>
    </message>
    <message>
        <source>服务器上的 %1 在打开之后被修改过。
要用编辑器保存的内容覆盖它吗？</source>
        <translation>%1 in sanze lo server apre ki i ti ouver.
Ekri lo li avek sa ki editer in sov?</translation>
    </message>
    <message>
        <source>覆盖远程文件</source>
        <translation>Ekri lo fisye lwen</translation>
    </message>
    <message>
        <source>保留远程文件</source>
        <translation>Gard fisye lwen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anil</translation>
    </message>
    <message>
        <source>没有上传 %1：服务器上的文件已被修改</source>
        <translation>%1 pa&apos;n anvoye: fisye lo server in sanze</translation>
    </message>
    <message>
        <source>无法启动编辑器：%1</source>
        <translation>Pa&apos;n kapab lans editer: %1</translation>
    </message>
    <message>
        <source>已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口</source>
        <translation>%1 i ouver dan editer; tou sov i ganny anvoye ziska sa lafnet i ferme</translation>
    </message>
    <message>
        <source>用编辑器打开</source>
        <translation>Ouver avek editer</translation>
    </message>
    <message>
        <source>正在上传 %1 的最后一次保存，完成后关闭窗口</source>
        <translation>Pe telesarz dernye anrezistreman %1, lafnet pou fermen apre</translation>
    </message>
    <message>
        <source>无法保留 %1 的本地副本</source>
        <translation>Pa kapab gard kopi lokal %1</translation>
    </message>
    <message>
        <source>%1 的修改没有上传，已保存在 %2</source>
        <translation>Sanzman %1 pa'n ganny telesarze, zot in ganny gardé dan %2</translation>
    </message>
    <message>
        <source>修改没有上传</source>
        <translation>Sanzman pa'n ganny telesarze</translation>
    </message>
    <message>
        <source>编辑器中的这些修改没有上传到服务器，已保存在本机：
%1</source>
        <translation>Sa bann sanzman dan editer pa'n ganny telesarze lo server, zot in ganny gardé lo sa lordinater:
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>从编辑器保存到 %1</source>
        <translation>Anrezistre depi editer lo %1</translation>
    </message>
    <message>
        <source>编辑器中的副本换成服务器上的内容</source>
        <translation>Ranplas kopi dan editer par sa ki lo server</translation>
    </message>
</context>
<context>
    <name>sshInitDialog</name>
    <message>
        <source>例如：192.168.1.10</source>
        <translation>egzanp: 192.168.1.10</translation>
    </message>
    <message>
        <source>默认 22</source>
        <translation>Par defo 22</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Non itilizater</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Paswor</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Konekte</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Por:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Non itilizater:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Paswor:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erer</translation>
    </message>
    <message>
        <source>主机和用户名不能为空！</source>
        <translation>Host ek non itilizater pa kapab vid!</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>登录成功后保存为会话</source>
        <translation>Sov konman en sesyon apre ou&apos;n konekte byen</translation>
    </message>
    <message>
        <source>跳板机与端口转发</source>
        <translation>Lotel pasaz ek transfer port</translation>
    </message>
</context>
</TS>
