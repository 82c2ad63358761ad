<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 VelmoShell</source>
        <translation>Über VelmoShell</translation>
    </message>
    <message>
        <source>安全的终端连接管理软件</source>
        <translation>Sichere Verwaltung von Terminalverbindungen</translation>
    </message>
    <message>
        <source>用户许可协议</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>开源组件声明</source>
        <translation>Hinweise zu Open-Source-Komponenten</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>版本: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>BackupPassphraseDialog</name>
    <message>
        <source>备份口令</source>
        <translation>Passphrase der Sicherung</translation>
    </message>
    <message>
        <source>备份中的会话密码、密钥密码短语和密钥文件路径将由这个口令保护。在任何电脑上，只有知道口令才能导入它们。</source>
        <translation>Die Sitzungspasswörter, Schlüssel-Passphrasen und Schlüsseldateipfade in der Sicherung werden mit dieser Passphrase geschützt. Auf jedem Rechner lassen sie sich nur mit der Passphrase importieren.</translation>
    </message>
    <message>
        <source>这个备份中的会话密码、密钥密码短语和密钥文件路径受口令保护。请输入导出时设置的口令。</source>
        <translation>Die Sitzungspasswörter, Schlüssel-Passphrasen und Schlüsseldateipfade dieser Sicherung sind mit einer Passphrase geschützt. Geben Sie die beim Export gewählte Passphrase ein.</translation>
    </message>
    <message>
        <source>口令：</source>
        <translation>Passphrase:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>导出时不含已保存的密码</source>
        <translation>Ohne gespeicherte Passwörter exportieren</translation>
    </message>
    <message>
        <source>导入时不含已保存的密码</source>
        <translation>Ohne gespeicherte Passwörter importieren</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>口令不能为空。</source>
        <translation>Die Passphrase darf nicht leer sein.</translation>
    </message>
    <message>
        <source>两次输入的口令不一致。</source>
        <translation>Die beiden Passphrasen stimmen nicht überein.</translation>
    </message>
    <message>
        <source>备份口令不正确，未导入任何内容。</source>
        <translation>Die Passphrase der Sicherung ist falsch; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>备份中受保护的部分已损坏，未导入任何内容。</source>
        <translation>Der geschützte Teil der Sicherung ist beschädigt; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>这个备份是旧格式，备份文件本身就能解开其中保存的密码，不宜继续保存。导入已完成；请删除这个文件，需要时重新导出一份受口令保护的备份。</source>
        <translation>Diese Sicherung hat das alte Format: Die Datei allein öffnet die darin gespeicherten Passwörter, daher sollte sie nicht aufbewahrt werden. Der Import ist abgeschlossen; löschen Sie diese Datei und exportieren Sie bei Bedarf eine neue, mit einer Passphrase geschützte Sicherung.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Systemeinstellung</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Sprache:</translation>
    </message>
</context>
<context>
    <name>ConfigManager</name>
    <message>
        <source>导出配置</source>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Konfiguration importieren</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>是否覆盖当前配置？</source>
        <translation>Aktuelle Konfiguration überschreiben?</translation>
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
        <translation>Adresse wird bereits verwendet</translation>
    </message>
    <message>
        <source>无法使用该地址</source>
        <translation>Die Adresse kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>权限不足</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>连接被对方重置</source>
        <translation>Verbindung von der Gegenseite zurückgesetzt</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>网络不可达</source>
        <translation>Netzwerk nicht erreichbar</translation>
    </message>
    <message>
        <source>主机不可达</source>
        <translation>Host nicht erreichbar</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>找不到该主机名</source>
        <translation>Hostname nicht gefunden</translation>
    </message>
    <message>
        <source>暂时无法解析主机名</source>
        <translation>Hostname kann vorübergehend nicht aufgelöst werden</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>SSH登录</source>
        <translation>SSH-Anmeldung</translation>
    </message>
    <message>
        <source>%1 的密码：</source>
        <translation>Passwort für %1:</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Falsches Passwort, bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>密钥 %1 的密码短语：</source>
        <translation>Passphrase für Schlüssel %1:</translation>
    </message>
    <message>
        <source>密码短语错误，请重新输入。</source>
        <translation>Falsche Passphrase, bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>回答未被接受，请重新输入。</source>
        <translation>Die Antworten wurden nicht akzeptiert, bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>保存密码短语</source>
        <translation>Passphrase speichern</translation>
    </message>
    <message>
        <source>保存密码</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>发送命令至当前窗口</source>
        <translation>Befehl an aktuelles Fenster senden</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>SSH指纹验证</source>
        <translation>Prüfung des SSH-Fingerabdrucks</translation>
    </message>
    <message>
        <source>警告：%1 的主机密钥已改变！</source>
        <translation>Warnung: Der Host-Schlüssel von %1 hat sich geändert!</translation>
    </message>
    <message>
        <source>未知的地址: %1</source>
        <translation>Unbekannter Host: %1</translation>
    </message>
    <message>
        <source>指纹:%1</source>
        <translation>Fingerabdruck: %1</translation>
    </message>
    <message>
        <source>接受一次</source>
        <translation>Einmal akzeptieren</translation>
    </message>
    <message>
        <source>信任并保存</source>
        <translation>Vertrauen und speichern</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>新建连接(&amp;N)</source>
        <translation>&amp;Neue Verbindung</translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation>Neue Verbindung</translation>
    </message>
    <message>
        <source>创建一个新的连接.</source>
        <translation>Eine neue Verbindung anlegen.</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message>
        <source>导出已有的连接和配置.</source>
        <translation>Vorhandene Verbindungen und Einstellungen exportieren.</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Konfiguration importieren</translation>
    </message>
    <message>
        <source>导入配置至VelmoShell.</source>
        <translation>Eine Konfiguration in VelmoShell importieren.</translation>
    </message>
    <message>
        <source>日志留存</source>
        <translation>Sitzungsprotokoll</translation>
    </message>
    <message>
        <source>留存后续终端输入和输出.</source>
        <translation>Ab jetzt Ein- und Ausgaben des Terminals aufzeichnen.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>退出Velmoconsole应用程序.</source>
        <translation>Die Anwendung VelmoShell beenden.</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>拷贝已选择的文本.</source>
        <translation>Den markierten Text kopieren.</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>粘贴已选择的文本到光标处.</source>
        <translation>Den markierten Text an der Cursorposition einfügen.</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Kopieren und einfügen</translation>
    </message>
    <message>
        <source>拷贝已选择的文本并粘贴到光标.</source>
        <translation>Den markierten Text kopieren und an der Cursorposition einfügen.</translation>
    </message>
    <message>
        <source>全选/取消全选</source>
        <translation>Alles markieren/Markierung aufheben</translation>
    </message>
    <message>
        <source>选择当前窗口所有文本或者取消选择当前窗口所有文本.</source>
        <translation>Den gesamten Text des aktuellen Fensters markieren oder die Markierung aufheben.</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Puffer leeren</translation>
    </message>
    <message>
        <source>清空缓冲区内容.</source>
        <translation>Den Inhalt des Puffers leeren.</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Bildschirm leeren</translation>
    </message>
    <message>
        <source>清空屏幕显示内容.</source>
        <translation>Den angezeigten Bildschirminhalt leeren.</translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>控制菜单栏是否显示.</source>
        <translation>Menüleiste ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>控制工具栏是否显示.</source>
        <translation>Werkzeugleiste ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Verbindungsverwaltung</translation>
    </message>
    <message>
        <source>进行连接管理.</source>
        <translation>Verbindungen verwalten.</translation>
    </message>
    <message>
        <source>命令窗口</source>
        <translation>Befehlsfenster</translation>
    </message>
    <message>
        <source>控制命令窗口是否显示.</source>
        <translation>Befehlsfenster ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Einstellungen der aktuellen Verbindung</translation>
    </message>
    <message>
        <source>修改当前连接配置.</source>
        <translation>Einstellungen der aktuellen Verbindung ändern.</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Standard-Verbindungseinstellungen</translation>
    </message>
    <message>
        <source>修改默认连接配置.</source>
        <translation>Standard-Verbindungseinstellungen ändern.</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Globale Einstellungen</translation>
    </message>
    <message>
        <source>修改全局配置.</source>
        <translation>Globale Einstellungen ändern.</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>控制标签是否展示.</source>
        <translation>Tabs ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>垂直平铺</source>
        <translation>Vertikal anordnen</translation>
    </message>
    <message>
        <source>配置连接窗口为垂直平铺.</source>
        <translation>Verbindungsfenster vertikal anordnen.</translation>
    </message>
    <message>
        <source>水平平铺</source>
        <translation>Horizontal anordnen</translation>
    </message>
    <message>
        <source>配置连接窗口为水平平铺.</source>
        <translation>Verbindungsfenster horizontal anordnen.</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>程序帮助说明文档.</source>
        <translation>Hilfedokumentation des Programms.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>检查软件更新.</source>
        <translation>Nach Software-Updates suchen.</translation>
    </message>
    <message>
        <source>关于维尔莫终端</source>
        <translation>Über VelmoShell</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>Dateien hochladen</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Verbindung getrennt</translation>
    </message>
    <message>
        <source>服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。
新指纹: %1</source>
        <translation>Der vom Server gesendete Schlüssel weicht vom gespeicherten Fingerabdruck ab. Möglicherweise wird diese Verbindung abgefangen.
Neuer Fingerabdruck: %1</translation>
    </message>
    <message>
        <source>正在连接 %1@%2:%3 ...</source>
        <translation>Verbindung zu %1@%2:%3 wird hergestellt ...</translation>
    </message>
    <message>
        <source>启动更新程序...</source>
        <translation>Aktualisierungsprogramm wird gestartet...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal未打开，无法操作日志！</source>
        <translation>Kein Terminal geöffnet, das Protokoll kann nicht bedient werden!</translation>
    </message>
    <message>
        <source>连接异常，无法操作日志！</source>
        <translation>Verbindungsfehler, das Protokoll kann nicht bedient werden!</translation>
    </message>
    <message>
        <source>Terminal未打开，无法打开对应sftp窗口！</source>
        <translation>Kein Terminal geöffnet, das zugehörige SFTP-Fenster kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>连接异常，无法打开对应sftp窗口！</source>
        <translation>Verbindungsfehler, das zugehörige SFTP-Fenster kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即前往更新？</source>
        <translation>Eine neue Version ist verfügbar. Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>去更新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>Schließen bestätigen</translation>
    </message>
    <message>
        <source>仍有 %1 个会话处于连接状态，确定要退出吗？</source>
        <translation>%1 Sitzung(en) sind noch verbunden. Wirklich beenden?</translation>
    </message>
    <message>
        <source>此会话仍处于连接状态，确定要关闭吗？</source>
        <translation>Diese Sitzung ist noch verbunden. Wirklich schließen?</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>不再询问</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>%1 秒后自动重新连接，按 Enter 键立即重新连接</source>
        <translation>Automatische Neuverbindung in %1 s, Enter drücken für sofortige Neuverbindung</translation>
    </message>
    <message>
        <source>按 Enter 键重新连接</source>
        <translation>Enter drücken zum erneuten Verbinden</translation>
    </message>
    <message>
        <source>维尔莫终端</source>
        <translation>Velmo-Terminal</translation>
    </message>
    <message>
        <source>双击左侧的会话即可连接，或者：</source>
        <translation>Doppelklicken Sie links auf eine Sitzung, um sich zu verbinden, oder:</translation>
    </message>
    <message>
        <source>配置已导入：%1 个会话，%2 个文件夹。</source>
        <translation>Konfiguration importiert: %1 Sitzungen, %2 Ordner.</translation>
    </message>
    <message>
        <source>隧道...</source>
        <translation>Tunnel...</translation>
    </message>
    <message>
        <source>当前连接的端口转发及其状态</source>
        <translation>Die Portweiterleitungen der aktuellen Verbindung und ihr Zustand</translation>
    </message>
    <message>
        <source>隧道</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>请先打开一个连接。</source>
        <translation>Bitte zuerst eine Verbindung öffnen.</translation>
    </message>
    <message>
        <source>广播输入：%1 个终端接收</source>
        <translation>Eingabe übertragen, empfangende Terminals: %1</translation>
    </message>
    <message>
        <source>停止广播</source>
        <translation>Übertragung beenden</translation>
    </message>
    <message>
        <source>“%1”已断开，不再接收广播</source>
        <translation>„%1“ wurde getrennt und empfängt die Übertragung nicht mehr</translation>
    </message>
    <message>
        <source>本地终端</source>
        <translation>Lokales Terminal</translation>
    </message>
    <message>
        <source>在本机打开一个登录 shell.</source>
        <translation>Öffnet eine Login-Shell auf diesem Rechner.</translation>
    </message>
    <message>
        <source>广播输入</source>
        <translation>Eingabe übertragen</translation>
    </message>
    <message>
        <source>广播输入 (Ctrl+Shift+B)</source>
        <translation>Eingabe übertragen (Strg+Umschalt+B)</translation>
    </message>
    <message>
        <source>在一个终端中输入的内容同时发送到所有接收广播的终端.</source>
        <translation>Was in ein Terminal eingegeben wird, geht zugleich an alle empfangenden Terminals.</translation>
    </message>
    <message>
        <source>本地终端没有文件传输窗口。</source>
        <translation>Ein lokales Terminal hat kein Dateiübertragungsfenster.</translation>
    </message>
    <message>
        <source>无法启动 shell %1：%2</source>
        <translation>Shell %1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>shell 以状态 %1 退出</source>
        <translation>Shell mit Status %1 beendet</translation>
    </message>
    <message>
        <source>本地 shell 已退出</source>
        <translation>Lokale Shell beendet</translation>
    </message>
    <message>
        <source>按 Enter 键重新启动 shell</source>
        <translation>Enter drücken, um die Shell neu zu starten</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Gespeicherte Befehle</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>%1 Sitzungen konnten nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>锁定已保存的密码</source>
        <translation>Gespeicherte Passwörter sperren</translation>
    </message>
    <message>
        <source>从内存中清除主密钥，下次需要时再询问.</source>
        <translation>Löscht den Hauptschlüssel aus dem Speicher; beim nächsten Bedarf wird erneut gefragt.</translation>
    </message>
    <message>
        <source>主密码…</source>
        <translation>Master-Passwort…</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Master-Passwort</translation>
    </message>
    <message>
        <source>设置或更改保护已保存密码的主密码.</source>
        <translation>Legt das Master-Passwort fest, das gespeicherte Passwörter schützt, oder ändert es.</translation>
    </message>
    <message>
        <source>本地终端没有隧道。</source>
        <translation>Ein lokales Terminal hat keine Tunnel.</translation>
    </message>
</context>
<context>
    <name>MasterKeyDialog</name>
    <message>
        <source>主密码保护已保存的会话密码、密钥密码短语和密钥文件路径。请输入主密码以使用它们。</source>
        <translation>Das Master-Passwort schützt gespeicherte Sitzungspasswörter, Schlüssel-Passphrasen und Schlüsseldateipfade. Geben Sie es ein, um sie zu verwenden.</translation>
    </message>
    <message>
        <source>没有可用的桌面密钥环。请设置一个主密码来保护已保存的会话密码、密钥密码短语和密钥文件路径。每次启动时会询问一次。</source>
        <translation>Es ist kein Schlüsselbund der Arbeitsumgebung verfügbar. Legen Sie ein Master-Passwort fest, das gespeicherte Sitzungspasswörter, Schlüssel-Passphrasen und Schlüsseldateipfade schützt. Es wird bei jedem Start einmal abgefragt.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将移出设置文件。没有可用的桌面密钥环，请设置一个主密码来保护它。每次启动时会询问一次。</source>
        <translation>Der Hauptschlüssel, der gespeicherte Passwörter schützt, wird aus der Einstellungsdatei entfernt. Es ist kein Schlüsselbund verfügbar; legen Sie ein Master-Passwort fest, das ihn schützt. Es wird bei jedem Start einmal abgefragt.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将不再保存在桌面密钥环中，而由主密码保护。每次启动时会询问一次。</source>
        <translation>Der Hauptschlüssel, der gespeicherte Passwörter schützt, wird nicht mehr im Schlüsselbund aufbewahrt, sondern durch ein Master-Passwort geschützt. Es wird bei jedem Start einmal abgefragt.</translation>
    </message>
    <message>
        <source>请输入当前主密码和新主密码。会话文件不会改动。</source>
        <translation>Geben Sie das aktuelle und das neue Master-Passwort ein. Die Sitzungsdateien werden nicht verändert.</translation>
    </message>
    <message>
        <source>请设置新的主密码。之前保存的密码已无法恢复。</source>
        <translation>Legen Sie ein neues Master-Passwort fest. Die zuvor gespeicherten Passwörter lassen sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Master-Passwort</translation>
    </message>
    <message>
        <source>主密码：</source>
        <translation>Master-Passwort:</translation>
    </message>
    <message>
        <source>当前主密码：</source>
        <translation>Aktuelles Master-Passwort:</translation>
    </message>
    <message>
        <source>新主密码：</source>
        <translation>Neues Master-Passwort:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>忘记主密码…</source>
        <translation>Master-Passwort vergessen…</translation>
    </message>
    <message>
        <source>主密码不能为空。</source>
        <translation>Das Master-Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>两次输入的主密码不一致。</source>
        <translation>Die beiden Master-Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>没有主密码就无法打开已保存的会话密码、密钥密码短语和密钥文件路径，它们将会丢失；会话本身会保留。

要设置新的主密码并从头开始吗？</source>
        <translation>Ohne das Master-Passwort lassen sich gespeicherte Sitzungspasswörter, Schlüssel-Passphrasen und Schlüsseldateipfade nicht öffnen und gehen verloren; die Sitzungen selbst bleiben erhalten.

Ein neues Master-Passwort festlegen und neu beginnen?</translation>
    </message>
    <message>
        <source>主密码不正确。</source>
        <translation>Das Master-Passwort ist falsch.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：它可能已被锁定，也可能已丢失这个主密钥。若已锁定，请解锁后重新启动本程序。

若已丢失，已保存的会话密码、密钥密码短语和密钥文件路径无法恢复，会话本身会保留。要用新的主密钥从头开始吗？</source>
        <translation>Der Schlüsselbund hat den Hauptschlüssel, der gespeicherte Passwörter schützt, nicht herausgegeben: Er ist vielleicht gesperrt oder hat diesen Schlüssel verloren. Ist er gesperrt, entsperren Sie ihn und starten Sie dieses Programm neu.

Ist er verloren, lassen sich gespeicherte Sitzungspasswörter, Schlüssel-Passphrasen und Schlüsseldateipfade nicht wiederherstellen; die Sitzungen selbst bleiben erhalten. Mit einem neuen Hauptschlüssel neu beginnen?</translation>
    </message>
    <message>
        <source>无法保存保护密码的主密钥：%1
本次运行中不会保存新的密码。</source>
        <translation>Der Hauptschlüssel, der Passwörter schützt, konnte nicht gespeichert werden: %1
In dieser Sitzung werden keine neuen Passwörter gespeichert.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：%1
本次运行中已保存的密码不可用，会话本身不受影响。</source>
        <translation>Der Schlüsselbund hat den Hauptschlüssel, der gespeicherte Passwörter schützt, nicht herausgegeben: %1
Gespeicherte Passwörter sind in dieser Sitzung nicht verfügbar; die Sitzungen selbst sind nicht betroffen.</translation>
    </message>
    <message>
        <source>无法把主密钥移出设置文件：%1
主密钥仍留在原处，已保存的密码照常可用。下次启动时会再试一次。</source>
        <translation>Der Hauptschlüssel konnte nicht aus der Einstellungsdatei entfernt werden: %1
Er bleibt, wo er war, und gespeicherte Passwörter funktionieren wie bisher. Beim nächsten Start wird es erneut versucht.</translation>
    </message>
    <message>
        <source>保存主密钥的文件已损坏：%1
已保存的密码本次不可用，文件未被改动。</source>
        <translation>Die Datei mit dem Hauptschlüssel ist beschädigt: %1
Gespeicherte Passwörter sind diesmal nicht verfügbar; die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>PortForwarder</name>
    <message>
        <source>无法监听 %1:%2：%3</source>
        <translation>Kann nicht auf %1:%2 lauschen: %3</translation>
    </message>
    <message>
        <source>服务器拒绝在 %1:%2 监听（可能禁用了端口转发）</source>
        <translation>Der Server verweigert das Lauschen auf %1:%2 (Portweiterleitung ist eventuell abgeschaltet)</translation>
    </message>
    <message>
        <source>服务器无法在 %1:%2 监听：%3</source>
        <translation>Der Server kann nicht auf %1:%2 lauschen: %3</translation>
    </message>
    <message>
        <source>无法连接到 %1:%2：%3</source>
        <translation>Keine Verbindung zu %1:%2: %3</translation>
    </message>
    <message>
        <source>SOCKS 请求无效：%1</source>
        <translation>Ungültige SOCKS-Anfrage: %1</translation>
    </message>
    <message>
        <source>服务器无法连接到 %1:%2：%3</source>
        <translation>Der Server kann %1:%2 nicht erreichen: %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to load document.</source>
        <translation>Das Dokument kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SavedCommandsPanel</name>
    <message>
        <source>新建</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>发送到当前终端</source>
        <translation>An aktuelles Terminal senden</translation>
    </message>
    <message>
        <source>发送到广播终端</source>
        <translation>An empfangende Terminals senden</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Gespeicherte Befehle</translation>
    </message>
    <message>
        <source>用 {{名称}} 标出发送前要填写的部分，例如 tail -n 100 {{文件}}</source>
        <translation>Mit {{Name}} markieren, was vor dem Senden auszufüllen ist, z. B. tail -n 100 {{Datei}}</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>名称和命令都不能为空。</source>
        <translation>Name und Befehl dürfen nicht leer sein.</translation>
    </message>
    <message>
        <source>发送前请填写：</source>
        <translation>Vor dem Senden ausfüllen:</translation>
    </message>
    <message>
        <source>还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。</source>
        <translation>Noch keine gespeicherten Befehle. Mit „Neu“ speichern Sie einen häufig genutzten Befehl; ein Doppelklick sendet ihn dann an das Terminal.</translation>
    </message>
</context>
<context>
    <name>SessionAuthFields</name>
    <message>
        <source>自动（代理、密钥、密码）</source>
        <translation>Automatisch (Agent, Schlüssel, Passwort)</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>密钥文件</source>
        <translation>Schlüsseldatei</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>选择私钥文件</source>
        <translation>Private Schlüsseldatei wählen</translation>
    </message>
    <message>
        <source>私钥文件路径</source>
        <translation>Pfad der privaten Schlüsseldatei</translation>
    </message>
</context>
<context>
    <name>SessionManager</name>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>删除会话？</source>
        <translation>Sitzung löschen?</translation>
    </message>
    <message>
        <source>重命名文件夹</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>删除此文件夹和所有内部会话？</source>
        <translation>Diesen Ordner mit allen enthaltenen Sitzungen löschen?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>Der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>删除文件夹</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>Neue Sitzung</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>从 ~/.ssh/config 导入</source>
        <translation>Aus ~/.ssh/config importieren</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>已从 ~/.ssh/config 导入 %1 个会话到文件夹 %2。</source>
        <translation>%1 Sitzungen aus ~/.ssh/config in den Ordner %2 importiert.</translation>
    </message>
    <message>
        <source>无法移动</source>
        <translation>Verschieben nicht möglich</translation>
    </message>
    <message>
        <source>目标位置已有同名项目，或文件无法移动，以下项目留在原处：
%1</source>
        <translation>Am Ziel gibt es bereits ein Element mit diesem Namen, oder die Datei ließ sich nicht verschieben. Diese Elemente bleiben an ihrem Platz:
%1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>此文件夹中已有名为 %1 的会话。</source>
        <translation>In diesem Ordner gibt es bereits eine Sitzung namens %1.</translation>
    </message>
    <message>
        <source>会话名称“%1”太长（最多 %2 字节），会话未保存。</source>
        <translation>Der Sitzungsname „%1“ ist zu lang (höchstens %2 Byte); die Sitzung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>无法保存会话“%1”。</source>
        <translation>Die Sitzung „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>正在从 ~/.ssh/config 导入会话…</source>
        <translation>Sitzungen werden aus ~/.ssh/config importiert…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>%1 Sitzungen konnten nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>SessionTunnelFields</name>
    <message>
        <source>跳板机：</source>
        <translation>Jump-Hosts:</translation>
    </message>
    <message>
        <source>会话名称或 用户@主机:端口，多个按顺序用逗号分隔</source>
        <translation>Sitzungsname oder Benutzer@Host:Port, mehrere der Reihe nach durch Kommas getrennt</translation>
    </message>
    <message>
        <source>端口转发：</source>
        <translation>Portweiterleitungen:</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>监听地址</source>
        <translation>Lauschadresse</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Lauschport</translation>
    </message>
    <message>
        <source>目标主机</source>
        <translation>Zielhost</translation>
    </message>
    <message>
        <source>目标端口</source>
        <translation>Zielport</translation>
    </message>
    <message>
        <source>添加转发</source>
        <translation>Weiterleitung hinzufügen</translation>
    </message>
    <message>
        <source>删除转发</source>
        <translation>Weiterleitung entfernen</translation>
    </message>
    <message>
        <source>X11 转发（远程图形程序显示在本机）</source>
        <translation>X11-Weiterleitung (entfernte grafische Programme erscheinen auf diesem Rechner)</translation>
    </message>
    <message>
        <source>只转发端口，不打开终端</source>
        <translation>Nur Ports weiterleiten, kein Terminal öffnen</translation>
    </message>
    <message>
        <source>端口转发</source>
        <translation>Portweiterleitungen</translation>
    </message>
    <message>
        <source>第 %1 行的端口转发不完整或端口无效。</source>
        <translation>Die Portweiterleitung in Zeile %1 ist unvollständig oder hat einen ungültigen Port.</translation>
    </message>
    <message>
        <source>转发 %1 将在 %2 上监听，其他计算机也可能通过它连接。仍要这样设置吗？</source>
        <translation>Die Weiterleitung %1 lauscht auf %2; auch andere Rechner können sich darüber verbinden. Trotzdem so einrichten?</translation>
    </message>
    <message>
        <source>本地 (-L)</source>
        <translation>Lokal (-L)</translation>
    </message>
    <message>
        <source>远程 (-R)</source>
        <translation>Entfernt (-R)</translation>
    </message>
    <message>
        <source>动态 SOCKS (-D)</source>
        <translation>Dynamisch SOCKS (-D)</translation>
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
        <translation>Verbindung: %1</translation>
    </message>
</context>
<context>
    <name>SftpWorker</name>
    <message>
        <source>无法连接到 %1:%2</source>
        <translation>Verbindung zu %1:%2 nicht möglich</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>Der Host-Schlüssel wurde nicht akzeptiert</translation>
    </message>
    <message>
        <source>SFTP连接无效</source>
        <translation>Ungültige SFTP-Verbindung</translation>
    </message>
    <message>
        <source>本地文件不存在</source>
        <translation>Die lokale Datei existiert nicht</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>本地目录不存在</source>
        <translation>Der lokale Ordner existiert nicht</translation>
    </message>
    <message>
        <source>文件夹上传失败</source>
        <translation>Hochladen des Ordners fehlgeschlagen</translation>
    </message>
    <message>
        <source>无法创建本地目录</source>
        <translation>Der lokale Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>文件夹下载失败</source>
        <translation>Herunterladen des Ordners fehlgeschlagen</translation>
    </message>
    <message>
        <source>上传 %1</source>
        <translation>Hochladen %1</translation>
    </message>
    <message>
        <source>下载 %1</source>
        <translation>Herunterladen %1</translation>
    </message>
    <message>
        <source>上传目录 %1</source>
        <translation>Ordner hochladen %1</translation>
    </message>
    <message>
        <source>下载文件夹 %1</source>
        <translation>Ordner herunterladen %1</translation>
    </message>
    <message>
        <source>文件夹中的条目超过 %1 个，下载已停止</source>
        <translation>Der Ordner enthält mehr als %1 Einträge; das Herunterladen wurde abgebrochen</translation>
    </message>
    <message>
        <source>文件夹层级超过 %1 层，下载已停止</source>
        <translation>Der Ordner ist mehr als %1 Ebenen tief verschachtelt; das Herunterladen wurde abgebrochen</translation>
    </message>
    <message>
        <source>本地已有同名的符号链接：%1</source>
        <translation>Lokal gibt es bereits einen symbolischen Link mit diesem Namen: %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>无法完整读取远程文件夹 %1，下载已停止</source>
        <translation>Der entfernte Ordner %1 konnte nicht vollständig gelesen werden, der Download wurde angehalten</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>连接被拒绝：%1</source>
        <translation>Verbindung abgelehnt: %1</translation>
    </message>
    <message>
        <source>找不到主机：%1</source>
        <translation>Host nicht gefunden: %1</translation>
    </message>
    <message>
        <source>连接超时：%1</source>
        <translation>Zeitüberschreitung bei der Verbindung: %1</translation>
    </message>
    <message>
        <source>无法连接到 %1：%2</source>
        <translation>Keine Verbindung zu %1 möglich: %2</translation>
    </message>
    <message>
        <source>SSH握手失败：%1</source>
        <translation>SSH-Handshake fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>登录失败。服务器接受：%1；已尝试：%2</source>
        <translation>Anmeldung fehlgeschlagen. Der Server akzeptiert: %1; versucht: %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>无法打开终端：%1</source>
        <translation>Das Terminal kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>未设置密钥文件</source>
        <translation>keine Schlüsseldatei festgelegt</translation>
    </message>
    <message>
        <source>没有代理</source>
        <translation>kein Agent</translation>
    </message>
    <message>
        <source>密钥被拒绝</source>
        <translation>Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>代理中没有密钥</source>
        <translation>keine Schlüssel im Agenten</translation>
    </message>
    <message>
        <source>无法读取密钥文件</source>
        <translation>Schlüsseldatei nicht lesbar</translation>
    </message>
    <message>
        <source>需要密码短语</source>
        <translation>Passphrase erforderlich</translation>
    </message>
    <message>
        <source>密码短语错误</source>
        <translation>Passphrase falsch</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>回答被拒绝</source>
        <translation>Antworten abgelehnt</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Passwort abgelehnt</translation>
    </message>
    <message>
        <source>没有保存密码</source>
        <translation>kein Passwort gespeichert</translation>
    </message>
    <message>
        <source>主机密钥已改变，连接未建立</source>
        <translation>Der Hostschlüssel hat sich geändert; keine Verbindung hergestellt</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>Hostschlüssel nicht akzeptiert</translation>
    </message>
    <message>
        <source>%1:%2 在 %3 秒内未完成 SSH 握手</source>
        <translation>%1:%2 hat den SSH-Handshake nicht innerhalb von %3 s abgeschlossen</translation>
    </message>
    <message>
        <source>服务器已 %1 秒无应答</source>
        <translation>keine Antwort vom Server seit %1 s</translation>
    </message>
    <message>
        <source>跳板机 %1/%2：%3</source>
        <translation>Jump-Host %1 von %2: %3</translation>
    </message>
    <message>
        <source>%1：无法连接到下一跳 %2:%3（%4）</source>
        <translation>%1: Der nächste Hop %2:%3 ist nicht erreichbar (%4)</translation>
    </message>
    <message>
        <source>目标主机：%1</source>
        <translation>Zielhost: %1</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>选择日志文件保存路径</source>
        <translation>Speicherort der Protokolldatei wählen</translation>
    </message>
    <message>
        <source>日志文件 (*.log);;所有文件 (*)</source>
        <translation>Protokolldateien (*.log);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>未选择日志文件，是否取消开启日志？</source>
        <translation>Keine Protokolldatei gewählt. Protokollierung abbrechen?</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Kopieren und einfügen</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alles markieren</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Puffer leeren</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Bildschirm leeren</translation>
    </message>
    <message>
        <source>确认粘贴</source>
        <translation>Einfügen bestätigen</translation>
    </message>
    <message>
        <source>要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？</source>
        <translation>Der einzufügende Text hat %1 Zeilen; jede Zeile wird sofort als Befehl ausgeführt. Senden?</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>无法打开日志文件：%1
%2</source>
        <translation>Die Protokolldatei kann nicht geöffnet werden: %1
%2</translation>
    </message>
    <message>
        <source>广播接收中</source>
        <translation>Empfängt Übertragung</translation>
    </message>
    <message>
        <source>未接收广播</source>
        <translation>Empfängt keine Übertragung</translation>
    </message>
    <message>
        <source>点击后此终端不再接收广播输入</source>
        <translation>Klicken, damit dieses Terminal die übertragene Eingabe nicht mehr empfängt</translation>
    </message>
    <message>
        <source>点击后此终端也接收广播输入</source>
        <translation>Klicken, damit auch dieses Terminal die übertragene Eingabe empfängt</translation>
    </message>
</context>
<context>
    <name>TunnelsDialog</name>
    <message>
        <source>类型</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Lauscht auf</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>隧道 - %1</source>
        <translation>Tunnel - %1</translation>
    </message>
    <message>
        <source>此会话没有端口转发。可在会话设置中添加。</source>
        <translation>Diese Sitzung hat keine Portweiterleitungen. Sie lassen sich in den Sitzungseinstellungen hinzufügen.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>远程</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>服务器 %1</source>
        <translation>Server %1</translation>
    </message>
    <message>
        <source>动态</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>正在监听</source>
        <translation>Lauscht</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>正在检查更新...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>发现新版本:</source>
        <translation>Neue Version verfügbar:</translation>
    </message>
    <message>
        <source>更新时间:</source>
        <translation>Veröffentlicht:</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>✔ 发现新版本:</source>
        <translation>✔ Neue Version verfügbar:</translation>
    </message>
    <message>
        <source>🕒 更新时间:</source>
        <translation>🕒 Veröffentlicht:</translation>
    </message>
    <message>
        <source>—— 更新内容 ——</source>
        <translation>—— Neuerungen ——</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Sie haben bereits die neueste Version</translation>
    </message>
    <message>
        <source>✔ 未检测到新版本</source>
        <translation>✔ Keine neue Version gefunden</translation>
    </message>
    <message>
        <source>✅ 下载完成: </source>
        <translation>✅ Download abgeschlossen: </translation>
    </message>
    <message>
        <source>更新下载完成</source>
        <translation>Update heruntergeladen</translation>
    </message>
    <message>
        <source>更新包已下载完成，是否立即重启并安装？</source>
        <translation>Das Update-Paket wurde heruntergeladen. Jetzt neu starten und installieren?</translation>
    </message>
    <message>
        <source>🔄 用户确认立即安装，正在重启更新...</source>
        <translation>🔄 Installation bestätigt, Neustart für das Update...</translation>
    </message>
    <message>
        <source>⏸️ 用户选择暂不安装</source>
        <translation>⏸️ Installation verschoben</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>🚀 开始下载更新包...</source>
        <translation>🚀 Update-Paket wird heruntergeladen...</translation>
    </message>
    <message>
        <source>开始检查更新...</source>
        <translation>Suche nach Aktualisierungen wird gestartet...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>Suche nach Aktualisierungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1% 已下载 (%2 / %3)</source>
        <translation>%1 % heruntergeladen (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>❌ 无效的更新地址: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Ungültige Update-Adresse: %1. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>网络请求失败，重试中...</source>
        <translation>Netzwerkanfrage fehlgeschlagen, neuer Versuch...</translation>
    </message>
    <message>
        <source>❌ 网络错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Netzwerkfehler: %1. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>❌ 无效的JSON响应，请稍后再试或联系技术支持。</source>
        <translation>❌ Ungültige JSON-Antwort. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>❌ Manifest下载错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Fehler beim Herunterladen des Manifests: %1. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>❌ manifest JSON异常，请稍后再试或联系技术支持。</source>
        <translation>❌ Fehlerhaftes Manifest-JSON. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>没有适用于该平台的软件包: %1,请联系开发人员获取支持。</source>
        <translation>Kein Paket für diese Plattform: %1. Bitte wenden Sie sich an die Entwickler.</translation>
    </message>
    <message>
        <source>❌ Manifest路径为空，请稍后再试或联系技术支持。</source>
        <translation>❌ Der Manifest-Pfad ist leer. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。</source>
        <translation>❌ Update-Suche nach mehreren Versuchen fehlgeschlagen. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>❌ 下载URL为空，请稍后再试或联系技术支持。</source>
        <translation>❌ Die Download-URL ist leer. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>❌ 无法写入文件，请检查文件权限或联系技术支持。</source>
        <translation>❌ Die Datei kann nicht geschrieben werden. Bitte prüfen Sie die Dateiberechtigungen oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>开始下载更新包...</source>
        <translation>Update-Paket wird heruntergeladen...</translation>
    </message>
    <message>
        <source>❌ 下载错误%1，请稍后再试或联系技术支持。</source>
        <translation>❌ Fehler beim Herunterladen: %1. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>❌ HTTP错误：%1，请稍后再试或联系技术支持。</source>
        <translation>❌ HTTP-Fehler: %1. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。</source>
        <translation>Prüfsumme stimmt nicht! Erwartet: %1, tatsächlich: %2. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>✅ 下载更新文件成功！</source>
        <translation>✅ Update-Datei erfolgreich heruntergeladen!</translation>
    </message>
    <message>
        <source>文件路径：%1</source>
        <translation>Dateipfad: %1</translation>
    </message>
    <message>
        <source>❌ 未找到更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Aktualisierungsprogramm nicht gefunden: %1. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Aktualisierungsprogramm kann nicht gestartet werden: %1. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。</source>
        <translation>❌ Das Update-Paket wurde abgelehnt, weil es keine signierte Prüfsumme hat. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>❌ 更新地址必须使用 https: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Update-Adressen müssen https verwenden: %1. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Die Update-Informationen haben keine gültige Signatur und wurden abgelehnt: %1. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>❌ 更新信息超过 %1 KB，已拒绝: %2，请稍后再试或联系技术支持。</source>
        <translation>❌ Die Update-Informationen sind größer als %1 KB und wurden abgelehnt: %2. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>❌ 更新包超过 %1 字节，已停止下载，请稍后再试或联系技术支持。</source>
        <translation>❌ Das Update-Paket ist größer als %1 Byte, der Download wurde angehalten. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>正在下载 %1 (%2)</source>
        <translation>Herunterladen: %1 (%2)</translation>
    </message>
    <message>
        <source>正在下载 %1% (%2/%3, %4)</source>
        <translation>Herunterladen: %1 % (%2/%3, %4)</translation>
    </message>
</context>
<context>
    <name>configDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Einstellungen der aktuellen Verbindung</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Standard-Verbindungseinstellungen</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Globale Einstellungen</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>Verbindungsname:</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Systemeinstellung</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>主题:</source>
        <translation>Design:</translation>
    </message>
    <message>
        <source>字体大小:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>发送命令:</source>
        <translation>Befehl senden:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>连接名称不能为空，请输入连接名称！</source>
        <translation>Der Verbindungsname darf nicht leer sein. Bitte geben Sie einen Namen ein!</translation>
    </message>
    <message>
        <source>关闭已连接的会话前询问</source>
        <translation>Vor dem Schließen verbundener Sitzungen fragen</translation>
    </message>
    <message>
        <source>断线后自动重新连接</source>
        <translation>Nach Verbindungsabbruch automatisch neu verbinden</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>保活间隔（秒）:</source>
        <translation>Keepalive-Intervall (s):</translation>
    </message>
    <message>
        <source>选中即复制，鼠标中键粘贴</source>
        <translation>Beim Markieren kopieren, mit der mittleren Maustaste einfügen</translation>
    </message>
    <message>
        <source>字体:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>Anmeldung:</translation>
    </message>
    <message>
        <source>同时传输的文件数:</source>
        <translation>Gleichzeitige Dateiübertragungen:</translation>
    </message>
    <message>
        <source>传输窗口“用编辑器打开”远程文件时运行的命令，例如 gedit {file}。{file} 代表本地副本，命令中没有 {file} 时副本加在末尾；含空格的部分用双引号括起来。留空则用 xdg-open。</source>
        <translation>Der Befehl, den das Übertragungsfenster für „Mit Editor öffnen“ einer entfernten Datei ausführt, zum Beispiel gedit {file}. {file} steht für die lokale Kopie; ohne {file} wird die Kopie am Ende angehängt. Teile mit Leerzeichen in doppelte Anführungszeichen setzen. Leer: xdg-open.</translation>
    </message>
    <message>
        <source>编辑器命令:</source>
        <translation>Editor-Befehl:</translation>
    </message>
</context>
<context>
    <name>sftpDialog</name>
    <message>
        <source>本地路径</source>
        <translation>Lokaler Pfad</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>远程路径</source>
        <translation>Entfernter Pfad</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>刷新远端文件</source>
        <translation>Entfernte Dateien aktualisieren</translation>
    </message>
    <message>
        <source>刷新本地文件</source>
        <translation>Lokale Dateien aktualisieren</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>Lokale Dateien</translation>
    </message>
    <message>
        <source>SFTP连接失败：%1</source>
        <translation>SFTP-Verbindung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>已跳过不安全的远程文件名（%1）：%2</source>
        <translation>Unsichere entfernte Dateinamen übersprungen (%1): %2</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>切换本地目录：%1</source>
        <translation>Lokales Verzeichnis gewechselt: %1</translation>
    </message>
    <message>
        <source>上传 %1 到 %2</source>
        <translation>%1 wird nach %2 hochgeladen</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>切换远程目录：%1</source>
        <translation>Entferntes Verzeichnis gewechselt: %1</translation>
    </message>
    <message>
        <source>下载: %1 -&gt; %2</source>
        <translation>Herunterladen: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>暂时不支持从外部拖拽远程文件，请双击要上传的文件或者是点击上传按钮</source>
        <translation>Entfernte Dateien von außen hineinziehen wird noch nicht unterstützt; doppelklicken Sie auf die hochzuladende Datei oder klicken Sie auf „Hochladen“</translation>
    </message>
    <message>
        <source>上传任务启动失败: %1</source>
        <translation>Hochladen konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>传输队列</source>
        <translation>Übertragungswarteschlange</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>目的地址</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>传输速度</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>准备中</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>传输中</source>
        <translation>Wird übertragen</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>已拒绝下载 %1：这个名称不能用作本地文件名</source>
        <translation>Herunterladen von %1 abgelehnt: Dieser Name kann kein lokaler Dateiname sein</translation>
    </message>
    <message>
        <source>传输失败：%1（%2）</source>
        <translation>Übertragung fehlgeschlagen: %1 (%2)</translation>
    </message>
    <message>
        <source>取消传输</source>
        <translation>Übertragung abbrechen</translation>
    </message>
    <message>
        <source>正在取消</source>
        <translation>Wird abgebrochen</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>目标位置已有同名文件：
%1</source>
        <translation>Am Ziel gibt es bereits eine Datei dieses Namens:
%1</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>全部应用</source>
        <translation>Für alle übernehmen</translation>
    </message>
    <message>
        <source>传输尚未完成</source>
        <translation>Übertragungen laufen noch</translation>
    </message>
    <message>
        <source>还有 %1 个传输没有完成。关闭窗口会取消它们。</source>
        <translation>%1 Übertragung(en) sind noch nicht fertig. Schließen des Fensters bricht sie ab.</translation>
    </message>
    <message>
        <source>取消传输并关闭</source>
        <translation>Abbrechen und schließen</translation>
    </message>
    <message>
        <source>继续传输</source>
        <translation>Weiter übertragen</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>远程文件夹 %1 未能完整列出，显示的条目不全</source>
        <translation>Der entfernte Ordner %1 konnte nicht vollständig aufgelistet werden, die angezeigten Einträge sind unvollständig</translation>
    </message>
    <message>
        <source>未完成的传输</source>
        <translation>Unvollständige Übertragungen</translation>
    </message>
    <message>
        <source>上次有 %1 个传输没有完成。现在继续吗？</source>
        <translation>%1 Übertragungen wurden beim letzten Mal nicht abgeschlossen. Jetzt fortsetzen?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>属性 - %1</source>
        <translation>Eigenschaften - %1</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>符号链接（指向%1）</source>
        <translation>Symbolischer Link (auf: %1)</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>修改时间：</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>访问时间：</source>
        <translation>Letzter Zugriff:</translation>
    </message>
    <message>
        <source>所有者：</source>
        <translation>Eigentümer:</translation>
    </message>
    <message>
        <source>组：</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>组</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>其他人</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>八进制：</source>
        <translation>Oktal:</translation>
    </message>
    <message>
        <source>符号链接</source>
        <translation>Symbolischer Link</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>已创建 %1</source>
        <translation>%1 erstellt</translation>
    </message>
    <message>
        <source>无法创建 %1</source>
        <translation>%1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>已修改 %1 的权限</source>
        <translation>Berechtigungen von %1 geändert</translation>
    </message>
    <message>
        <source>服务器拒绝修改 %1 的权限</source>
        <translation>Der Server hat die Änderung der Berechtigungen von %1 abgelehnt</translation>
    </message>
    <message>
        <source>“%1”不能用作名称</source>
        <translation>„%1“ kann nicht als Name verwendet werden</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>清除已完成</source>
        <translation>Abgeschlossene entfernen</translation>
    </message>
    <message>
        <source>已拒绝打开 %1：这个名称不能用作本地文件名</source>
        <translation>Öffnen von %1 abgelehnt: Dieser Name kann nicht als lokaler Dateiname verwendet werden</translation>
    </message>
    <message>
        <source>无法创建存放 %1 的临时文件夹</source>
        <translation>Der temporäre Ordner für %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>正在打开 %1</source>
        <translation>%1 wird geöffnet</translation>
    </message>
    <message>
        <source>无法打开 %1：服务器上读不到这个文件</source>
        <translation>%1 konnte nicht geöffnet werden: Der Server lässt diese Datei nicht lesen</translation>
    </message>
    <message>
        <source>已上传 %1</source>
        <translation>%1 hochgeladen</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>本地副本已换成服务器上的 %1</source>
        <translation>Die lokale Kopie wurde durch %1 vom Server ersetzt</translation>
    </message>
    <message>
        <source>无法取回 %1：%2</source>
        <translation>%1 konnte nicht erneut geholt werden: %2</translation>
    </message>
    <message>
        <source>上传 %1 失败：%2</source>
        <translation>Hochladen von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>无法读取 %1 的本地副本</source>
        <translation>Die lokale Kopie von %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>远程文件已被修改</source>
        <translation>Entfernte Datei geändert</translation>
    </message>
    <message>
        <source>服务器上的 %1 在打开之后被修改过。
要用编辑器保存的内容覆盖它吗？</source>
        <translation>%1 wurde auf dem Server geändert, nachdem es geöffnet wurde.
Mit dem überschreiben, was der Editor gespeichert hat?</translation>
    </message>
    <message>
        <source>覆盖远程文件</source>
        <translation>Entfernte Datei überschreiben</translation>
    </message>
    <message>
        <source>保留远程文件</source>
        <translation>Entfernte Datei behalten</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>没有上传 %1：服务器上的文件已被修改</source>
        <translation>%1 wurde nicht hochgeladen: Die Datei auf dem Server wurde geändert</translation>
    </message>
    <message>
        <source>无法启动编辑器：%1</source>
        <translation>Der Editor konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口</source>
        <translation>%1 ist im Editor geöffnet; jedes Speichern wird hochgeladen, bis dieses Fenster geschlossen wird</translation>
    </message>
    <message>
        <source>用编辑器打开</source>
        <translation>Mit Editor öffnen</translation>
    </message>
    <message>
        <source>正在上传 %1 的最后一次保存，完成后关闭窗口</source>
        <translation>Die letzte Speicherung von %1 wird hochgeladen, danach wird das Fenster geschlossen</translation>
    </message>
    <message>
        <source>无法保留 %1 的本地副本</source>
        <translation>Die lokale Kopie von %1 konnte nicht aufbewahrt werden</translation>
    </message>
    <message>
        <source>%1 的修改没有上传，已保存在 %2</source>
        <translation>Die Änderungen an %1 wurden nicht hochgeladen und in %2 gespeichert</translation>
    </message>
    <message>
        <source>修改没有上传</source>
        <translation>Änderungen nicht hochgeladen</translation>
    </message>
    <message>
        <source>编辑器中的这些修改没有上传到服务器，已保存在本机：
%1</source>
        <translation>Diese Änderungen aus dem Editor wurden nicht auf den Server hochgeladen und auf diesem Rechner gespeichert:
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>从编辑器保存到 %1</source>
        <translation>Aus dem Editor gespeichert nach %1</translation>
    </message>
    <message>
        <source>编辑器中的副本换成服务器上的内容</source>
        <translation>Kopie im Editor durch den Inhalt des Servers ersetzen</translation>
    </message>
</context>
<context>
    <name>sshInitDialog</name>
    <message>
        <source>例如：192.168.1.10</source>
        <translation>z. B. 192.168.1.10</translation>
    </message>
    <message>
        <source>默认 22</source>
        <translation>Standard 22</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>主机和用户名不能为空！</source>
        <translation>Host und Benutzername dürfen nicht leer sein!</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>Anmeldung:</translation>
    </message>
    <message>
        <source>登录成功后保存为会话</source>
        <translation>Nach erfolgreicher Anmeldung als Sitzung speichern</translation>
    </message>
    <message>
        <source>跳板机与端口转发</source>
        <translation>Jump-Hosts und Portweiterleitungen</translation>
    </message>
</context>
</TS>
