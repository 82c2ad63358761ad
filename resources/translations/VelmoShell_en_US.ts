<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 VelmoShell</source>
        <translation>About VelmoShell</translation>
    </message>
    <message>
        <source>安全的终端连接管理软件</source>
        <translation>Secure terminal connection manager</translation>
    </message>
    <message>
        <source>用户许可协议</source>
        <translation>License agreement</translation>
    </message>
    <message>
        <source>开源组件声明</source>
        <translation>Open source notices</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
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
        <translation>Backup passphrase</translation>
    </message>
    <message>
        <source>备份中的会话密码、密钥密码短语和密钥文件路径将由这个口令保护。在任何电脑上，只有知道口令才能导入它们。</source>
        <translation>The session passwords, key passphrases and key file paths in the backup will be protected by this passphrase. On any computer, they can only be imported with the passphrase.</translation>
    </message>
    <message>
        <source>这个备份中的会话密码、密钥密码短语和密钥文件路径受口令保护。请输入导出时设置的口令。</source>
        <translation>The session passwords, key passphrases and key file paths in this backup are protected by a passphrase. Enter the passphrase set when it was exported.</translation>
    </message>
    <message>
        <source>口令：</source>
        <translation>Passphrase:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Repeat:</translation>
    </message>
    <message>
        <source>导出时不含已保存的密码</source>
        <translation>Export without saved passwords</translation>
    </message>
    <message>
        <source>导入时不含已保存的密码</source>
        <translation>Import without saved passwords</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>口令不能为空。</source>
        <translation>The passphrase cannot be empty.</translation>
    </message>
    <message>
        <source>两次输入的口令不一致。</source>
        <translation>The two passphrases do not match.</translation>
    </message>
    <message>
        <source>备份口令不正确，未导入任何内容。</source>
        <translation>The backup passphrase is wrong; nothing was imported.</translation>
    </message>
    <message>
        <source>备份中受保护的部分已损坏，未导入任何内容。</source>
        <translation>The protected part of the backup is damaged; nothing was imported.</translation>
    </message>
    <message>
        <source>这个备份是旧格式，备份文件本身就能解开其中保存的密码，不宜继续保存。导入已完成；请删除这个文件，需要时重新导出一份受口令保护的备份。</source>
        <translation>This backup is in the old format: the file alone opens the passwords saved in it, so it is unsafe to keep. The import is done; delete this file and export a new backup protected by a passphrase when you need one.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Follow system</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Language:</translation>
    </message>
</context>
<context>
    <name>ConfigManager</name>
    <message>
        <source>导出配置</source>
        <translation>Export configuration</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>JSON files (*.json)</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Import configuration</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>是否覆盖当前配置？</source>
        <translation>Overwrite the current configuration?</translation>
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
        <translation>Address already in use</translation>
    </message>
    <message>
        <source>无法使用该地址</source>
        <translation>Cannot assign requested address</translation>
    </message>
    <message>
        <source>权限不足</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>连接被对方重置</source>
        <translation>Connection reset by peer</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>Connection timed out</translation>
    </message>
    <message>
        <source>网络不可达</source>
        <translation>Network is unreachable</translation>
    </message>
    <message>
        <source>主机不可达</source>
        <translation>No route to host</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>找不到该主机名</source>
        <translation>Host name not found</translation>
    </message>
    <message>
        <source>暂时无法解析主机名</source>
        <translation>Host name cannot be resolved right now</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>SSH登录</source>
        <translation>SSH login</translation>
    </message>
    <message>
        <source>%1 的密码：</source>
        <translation>Password for %1:</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Wrong password, please try again.</translation>
    </message>
    <message>
        <source>密钥 %1 的密码短语：</source>
        <translation>Passphrase for key %1:</translation>
    </message>
    <message>
        <source>密码短语错误，请重新输入。</source>
        <translation>Wrong passphrase, please try again.</translation>
    </message>
    <message>
        <source>回答未被接受，请重新输入。</source>
        <translation>The answers were not accepted, please try again.</translation>
    </message>
    <message>
        <source>保存密码短语</source>
        <translation>Save passphrase</translation>
    </message>
    <message>
        <source>保存密码</source>
        <translation>Save password</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>发送命令至当前窗口</source>
        <translation>Send command to current window</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>SSH指纹验证</source>
        <translation>SSH fingerprint verification</translation>
    </message>
    <message>
        <source>警告：%1 的主机密钥已改变！</source>
        <translation>Warning: the host key of %1 has changed!</translation>
    </message>
    <message>
        <source>未知的地址: %1</source>
        <translation>Unknown host: %1</translation>
    </message>
    <message>
        <source>指纹:%1</source>
        <translation>Fingerprint: %1</translation>
    </message>
    <message>
        <source>接受一次</source>
        <translation>Accept once</translation>
    </message>
    <message>
        <source>信任并保存</source>
        <translation>Trust and save</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>新建连接(&amp;N)</source>
        <translation>&amp;New connection</translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation>New connection</translation>
    </message>
    <message>
        <source>创建一个新的连接.</source>
        <translation>Create a new connection.</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>Export configuration</translation>
    </message>
    <message>
        <source>导出已有的连接和配置.</source>
        <translation>Export the saved connections and settings.</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Import configuration</translation>
    </message>
    <message>
        <source>导入配置至VelmoShell.</source>
        <translation>Import a configuration into VelmoShell.</translation>
    </message>
    <message>
        <source>日志留存</source>
        <translation>Session log</translation>
    </message>
    <message>
        <source>留存后续终端输入和输出.</source>
        <translation>Record the terminal&apos;s input and output from now on.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>退出Velmoconsole应用程序.</source>
        <translation>Quit the VelmoShell application.</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>拷贝已选择的文本.</source>
        <translation>Copy the selected text.</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>粘贴已选择的文本到光标处.</source>
        <translation>Paste the selected text at the cursor.</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Copy and paste</translation>
    </message>
    <message>
        <source>拷贝已选择的文本并粘贴到光标.</source>
        <translation>Copy the selected text and paste it at the cursor.</translation>
    </message>
    <message>
        <source>全选/取消全选</source>
        <translation>Select all/none</translation>
    </message>
    <message>
        <source>选择当前窗口所有文本或者取消选择当前窗口所有文本.</source>
        <translation>Select all text in the current window, or clear the selection.</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Clear scrollback</translation>
    </message>
    <message>
        <source>清空缓冲区内容.</source>
        <translation>Clear the scrollback buffer.</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Clear screen</translation>
    </message>
    <message>
        <source>清空屏幕显示内容.</source>
        <translation>Clear what the screen shows.</translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation>Menu bar</translation>
    </message>
    <message>
        <source>控制菜单栏是否显示.</source>
        <translation>Show or hide the menu bar.</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>控制工具栏是否显示.</source>
        <translation>Show or hide the toolbar.</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Connection manager</translation>
    </message>
    <message>
        <source>进行连接管理.</source>
        <translation>Manage connections.</translation>
    </message>
    <message>
        <source>命令窗口</source>
        <translation>Command window</translation>
    </message>
    <message>
        <source>控制命令窗口是否显示.</source>
        <translation>Show or hide the command window.</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Current connection settings</translation>
    </message>
    <message>
        <source>修改当前连接配置.</source>
        <translation>Change the current connection&apos;s settings.</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Default connection settings</translation>
    </message>
    <message>
        <source>修改默认连接配置.</source>
        <translation>Change the default connection settings.</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Global settings</translation>
    </message>
    <message>
        <source>修改全局配置.</source>
        <translation>Change the global settings.</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>控制标签是否展示.</source>
        <translation>Show or hide the tabs.</translation>
    </message>
    <message>
        <source>垂直平铺</source>
        <translation>Tile vertically</translation>
    </message>
    <message>
        <source>配置连接窗口为垂直平铺.</source>
        <translation>Tile the connection windows vertically.</translation>
    </message>
    <message>
        <source>水平平铺</source>
        <translation>Tile horizontally</translation>
    </message>
    <message>
        <source>配置连接窗口为水平平铺.</source>
        <translation>Tile the connection windows horizontally.</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>程序帮助说明文档.</source>
        <translation>The program&apos;s help documentation.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>检查软件更新.</source>
        <translation>Check for software updates.</translation>
    </message>
    <message>
        <source>关于维尔莫终端</source>
        <translation>About VelmoShell</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>Upload files</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Connection closed</translation>
    </message>
    <message>
        <source>服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。
新指纹: %1</source>
        <translation>The key sent by the server differs from the saved fingerprint. Someone may be intercepting this connection.
New fingerprint: %1</translation>
    </message>
    <message>
        <source>正在连接 %1@%2:%3 ...</source>
        <translation>Connecting to %1@%2:%3 ...</translation>
    </message>
    <message>
        <source>启动更新程序...</source>
        <translation>Starting the updater...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal未打开，无法操作日志！</source>
        <translation>No terminal is open, so the session log cannot be changed!</translation>
    </message>
    <message>
        <source>连接异常，无法操作日志！</source>
        <translation>The connection is not working, so the session log cannot be changed!</translation>
    </message>
    <message>
        <source>Terminal未打开，无法打开对应sftp窗口！</source>
        <translation>No terminal is open, so its SFTP window cannot be opened!</translation>
    </message>
    <message>
        <source>连接异常，无法打开对应sftp窗口！</source>
        <translation>The connection is not working, so its SFTP window cannot be opened!</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即前往更新？</source>
        <translation>A new version is available. Update now?</translation>
    </message>
    <message>
        <source>去更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>Confirm close</translation>
    </message>
    <message>
        <source>仍有 %1 个会话处于连接状态，确定要退出吗？</source>
        <translation>%1 session(s) are still connected. Quit anyway?</translation>
    </message>
    <message>
        <source>此会话仍处于连接状态，确定要关闭吗？</source>
        <translation>This session is still connected. Close it anyway?</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>不再询问</source>
        <translation>Don&apos;t ask again</translation>
    </message>
    <message>
        <source>%1 秒后自动重新连接，按 Enter 键立即重新连接</source>
        <translation>Reconnecting automatically in %1 s, press Enter to reconnect now</translation>
    </message>
    <message>
        <source>按 Enter 键重新连接</source>
        <translation>Press Enter to reconnect</translation>
    </message>
    <message>
        <source>维尔莫终端</source>
        <translation>Velmo Terminal</translation>
    </message>
    <message>
        <source>双击左侧的会话即可连接，或者：</source>
        <translation>Double-click a session on the left to connect, or:</translation>
    </message>
    <message>
        <source>配置已导入：%1 个会话，%2 个文件夹。</source>
        <translation>Configuration imported: %1 sessions, %2 folders.</translation>
    </message>
    <message>
        <source>隧道...</source>
        <translation>Tunnels...</translation>
    </message>
    <message>
        <source>当前连接的端口转发及其状态</source>
        <translation>The port forwards of the current connection and their state</translation>
    </message>
    <message>
        <source>隧道</source>
        <translation>Tunnels</translation>
    </message>
    <message>
        <source>请先打开一个连接。</source>
        <translation>Open a connection first.</translation>
    </message>
    <message>
        <source>广播输入：%1 个终端接收</source>
        <translation>Broadcast input, receiving terminals: %1</translation>
    </message>
    <message>
        <source>停止广播</source>
        <translation>Stop broadcast</translation>
    </message>
    <message>
        <source>“%1”已断开，不再接收广播</source>
        <translation>&quot;%1&quot; disconnected and no longer receives the broadcast</translation>
    </message>
    <message>
        <source>本地终端</source>
        <translation>Local terminal</translation>
    </message>
    <message>
        <source>在本机打开一个登录 shell.</source>
        <translation>Open a login shell on this computer.</translation>
    </message>
    <message>
        <source>广播输入</source>
        <translation>Broadcast input</translation>
    </message>
    <message>
        <source>广播输入 (Ctrl+Shift+B)</source>
        <translation>Broadcast input (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>在一个终端中输入的内容同时发送到所有接收广播的终端.</source>
        <translation>What is typed into one terminal goes to every receiving terminal at once.</translation>
    </message>
    <message>
        <source>本地终端没有文件传输窗口。</source>
        <translation>A local terminal has no file transfer window.</translation>
    </message>
    <message>
        <source>无法启动 shell %1：%2</source>
        <translation>Cannot start shell %1: %2</translation>
    </message>
    <message>
        <source>shell 以状态 %1 退出</source>
        <translation>Shell exited with status %1</translation>
    </message>
    <message>
        <source>本地 shell 已退出</source>
        <translation>Local shell exited</translation>
    </message>
    <message>
        <source>按 Enter 键重新启动 shell</source>
        <translation>Press Enter to restart the shell</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Saved commands</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>%1 sessions could not be saved: %2</translation>
    </message>
    <message>
        <source>锁定已保存的密码</source>
        <translation>Lock saved passwords</translation>
    </message>
    <message>
        <source>从内存中清除主密钥，下次需要时再询问.</source>
        <translation>Clears the master key from memory; it is asked for again when next needed.</translation>
    </message>
    <message>
        <source>主密码…</source>
        <translation>Master password…</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Master password</translation>
    </message>
    <message>
        <source>设置或更改保护已保存密码的主密码.</source>
        <translation>Sets or changes the master password that protects saved passwords.</translation>
    </message>
    <message>
        <source>本地终端没有隧道。</source>
        <translation>A local terminal has no tunnels.</translation>
    </message>
</context>
<context>
    <name>MasterKeyDialog</name>
    <message>
        <source>主密码保护已保存的会话密码、密钥密码短语和密钥文件路径。请输入主密码以使用它们。</source>
        <translation>The master password protects saved session passwords, key passphrases and key file paths. Enter the master password to use them.</translation>
    </message>
    <message>
        <source>没有可用的桌面密钥环。请设置一个主密码来保护已保存的会话密码、密钥密码短语和密钥文件路径。每次启动时会询问一次。</source>
        <translation>No desktop keyring is available. Set a master password to protect saved session passwords, key passphrases and key file paths. It is asked for once each time the program starts.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将移出设置文件。没有可用的桌面密钥环，请设置一个主密码来保护它。每次启动时会询问一次。</source>
        <translation>The master key that protects saved passwords is moving out of the settings file. No desktop keyring is available; set a master password to protect it. It is asked for once each time the program starts.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将不再保存在桌面密钥环中，而由主密码保护。每次启动时会询问一次。</source>
        <translation>The master key that protects saved passwords will no longer be kept in the desktop keyring but protected by a master password. It is asked for once each time the program starts.</translation>
    </message>
    <message>
        <source>请输入当前主密码和新主密码。会话文件不会改动。</source>
        <translation>Enter the current master password and the new one. Session files are not changed.</translation>
    </message>
    <message>
        <source>请设置新的主密码。之前保存的密码已无法恢复。</source>
        <translation>Set a new master password. The passwords saved before cannot be recovered.</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Master password</translation>
    </message>
    <message>
        <source>主密码：</source>
        <translation>Master password:</translation>
    </message>
    <message>
        <source>当前主密码：</source>
        <translation>Current master password:</translation>
    </message>
    <message>
        <source>新主密码：</source>
        <translation>New master password:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Repeat:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>忘记主密码…</source>
        <translation>Forgot the master password…</translation>
    </message>
    <message>
        <source>主密码不能为空。</source>
        <translation>The master password cannot be empty.</translation>
    </message>
    <message>
        <source>两次输入的主密码不一致。</source>
        <translation>The two master passwords do not match.</translation>
    </message>
    <message>
        <source>没有主密码就无法打开已保存的会话密码、密钥密码短语和密钥文件路径，它们将会丢失；会话本身会保留。

要设置新的主密码并从头开始吗？</source>
        <translation>Without the master password, saved session passwords, key passphrases and key file paths cannot be opened and will be lost; the sessions themselves stay.

Set a new master password and start over?</translation>
    </message>
    <message>
        <source>主密码不正确。</source>
        <translation>The master password is wrong.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：它可能已被锁定，也可能已丢失这个主密钥。若已锁定，请解锁后重新启动本程序。

若已丢失，已保存的会话密码、密钥密码短语和密钥文件路径无法恢复，会话本身会保留。要用新的主密钥从头开始吗？</source>
        <translation>The desktop keyring did not hand out the master key that protects saved passwords: it may be locked, or it may have lost this key. If it is locked, unlock it and start this program again.

If it was lost, saved session passwords, key passphrases and key file paths cannot be recovered; the sessions themselves stay. Start over with a new master key?</translation>
    </message>
    <message>
        <source>无法保存保护密码的主密钥：%1
本次运行中不会保存新的密码。</source>
        <translation>The master key that protects passwords could not be kept: %1
New passwords will not be saved during this run.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：%1
本次运行中已保存的密码不可用，会话本身不受影响。</source>
        <translation>The desktop keyring did not hand out the master key that protects saved passwords: %1
Saved passwords are unavailable during this run; the sessions themselves are not affected.</translation>
    </message>
    <message>
        <source>无法把主密钥移出设置文件：%1
主密钥仍留在原处，已保存的密码照常可用。下次启动时会再试一次。</source>
        <translation>The master key could not be moved out of the settings file: %1
The master key stays where it was and saved passwords work as before. The next start tries again.</translation>
    </message>
    <message>
        <source>保存主密钥的文件已损坏：%1
已保存的密码本次不可用，文件未被改动。</source>
        <translation>The file that holds the master key is damaged: %1
Saved passwords are unavailable this time; the file was left as it is.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Could not write %1</translation>
    </message>
</context>
<context>
    <name>PortForwarder</name>
    <message>
        <source>无法监听 %1:%2：%3</source>
        <translation>cannot listen on %1:%2: %3</translation>
    </message>
    <message>
        <source>服务器拒绝在 %1:%2 监听（可能禁用了端口转发）</source>
        <translation>the server refused to listen on %1:%2 (port forwarding may be disabled)</translation>
    </message>
    <message>
        <source>服务器无法在 %1:%2 监听：%3</source>
        <translation>the server cannot listen on %1:%2: %3</translation>
    </message>
    <message>
        <source>无法连接到 %1:%2：%3</source>
        <translation>cannot connect to %1:%2: %3</translation>
    </message>
    <message>
        <source>SOCKS 请求无效：%1</source>
        <translation>invalid SOCKS request: %1</translation>
    </message>
    <message>
        <source>服务器无法连接到 %1:%2：%3</source>
        <translation>the server cannot connect to %1:%2: %3</translation>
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
        <translation>Unable to load document.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SavedCommandsPanel</name>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>发送到当前终端</source>
        <translation>Send to current terminal</translation>
    </message>
    <message>
        <source>发送到广播终端</source>
        <translation>Send to broadcast terminals</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Saved commands</translation>
    </message>
    <message>
        <source>用 {{名称}} 标出发送前要填写的部分，例如 tail -n 100 {{文件}}</source>
        <translation>Mark what to fill in before sending with {{name}}, e.g. tail -n 100 {{file}}</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>名称和命令都不能为空。</source>
        <translation>Name and command must not be empty.</translation>
    </message>
    <message>
        <source>发送前请填写：</source>
        <translation>Fill in before sending:</translation>
    </message>
    <message>
        <source>还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。</source>
        <translation>No saved commands yet. Click “New” to save a command you use often, then double-click it to send it to the terminal.</translation>
    </message>
</context>
<context>
    <name>SessionAuthFields</name>
    <message>
        <source>自动（代理、密钥、密码）</source>
        <translation>Automatic (agent, keys, password)</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>密钥文件</source>
        <translation>Key file</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>选择私钥文件</source>
        <translation>Choose a private key file</translation>
    </message>
    <message>
        <source>私钥文件路径</source>
        <translation>Private key file path</translation>
    </message>
</context>
<context>
    <name>SessionManager</name>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>删除会话？</source>
        <translation>Delete this session?</translation>
    </message>
    <message>
        <source>重命名文件夹</source>
        <translation>Rename folder</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>删除此文件夹和所有内部会话？</source>
        <translation>Delete this folder and all sessions in it?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>Could not create the folder</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除文件夹</source>
        <translation>Delete folder</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>New session</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>从 ~/.ssh/config 导入</source>
        <translation>Import from ~/.ssh/config</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>已从 ~/.ssh/config 导入 %1 个会话到文件夹 %2。</source>
        <translation>Imported %1 sessions from ~/.ssh/config into the folder %2.</translation>
    </message>
    <message>
        <source>无法移动</source>
        <translation>Cannot move</translation>
    </message>
    <message>
        <source>目标位置已有同名项目，或文件无法移动，以下项目留在原处：
%1</source>
        <translation>The target already holds an item of the same name, or the file could not be moved. These items stay where they were:
%1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>此文件夹中已有名为 %1 的会话。</source>
        <translation>This folder already has a session named %1.</translation>
    </message>
    <message>
        <source>会话名称“%1”太长（最多 %2 字节），会话未保存。</source>
        <translation>The session name &quot;%1&quot; is too long (at most %2 bytes); the session was not saved.</translation>
    </message>
    <message>
        <source>无法保存会话“%1”。</source>
        <translation>The session &quot;%1&quot; could not be saved.</translation>
    </message>
    <message>
        <source>正在从 ~/.ssh/config 导入会话…</source>
        <translation>Importing sessions from ~/.ssh/config…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>%1 sessions could not be saved: %2</translation>
    </message>
</context>
<context>
    <name>SessionTunnelFields</name>
    <message>
        <source>跳板机：</source>
        <translation>Jump hosts:</translation>
    </message>
    <message>
        <source>会话名称或 用户@主机:端口，多个按顺序用逗号分隔</source>
        <translation>session name or user@host:port, several in order separated by commas</translation>
    </message>
    <message>
        <source>端口转发：</source>
        <translation>Port forwards:</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>监听地址</source>
        <translation>Listen address</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Listen port</translation>
    </message>
    <message>
        <source>目标主机</source>
        <translation>Target host</translation>
    </message>
    <message>
        <source>目标端口</source>
        <translation>Target port</translation>
    </message>
    <message>
        <source>添加转发</source>
        <translation>Add forward</translation>
    </message>
    <message>
        <source>删除转发</source>
        <translation>Remove forward</translation>
    </message>
    <message>
        <source>X11 转发（远程图形程序显示在本机）</source>
        <translation>X11 forwarding (remote graphical programs show on this machine)</translation>
    </message>
    <message>
        <source>只转发端口，不打开终端</source>
        <translation>Forward ports only, open no terminal</translation>
    </message>
    <message>
        <source>端口转发</source>
        <translation>Port forwards</translation>
    </message>
    <message>
        <source>第 %1 行的端口转发不完整或端口无效。</source>
        <translation>The port forward in row %1 is incomplete or has an invalid port.</translation>
    </message>
    <message>
        <source>转发 %1 将在 %2 上监听，其他计算机也可能通过它连接。仍要这样设置吗？</source>
        <translation>Forward %1 will listen on %2, where other computers may connect through it too. Set it up this way anyway?</translation>
    </message>
    <message>
        <source>本地 (-L)</source>
        <translation>Local (-L)</translation>
    </message>
    <message>
        <source>远程 (-R)</source>
        <translation>Remote (-R)</translation>
    </message>
    <message>
        <source>动态 SOCKS (-D)</source>
        <translation>Dynamic SOCKS (-D)</translation>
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
        <translation>Connection: %1</translation>
    </message>
</context>
<context>
    <name>SftpWorker</name>
    <message>
        <source>无法连接到 %1:%2</source>
        <translation>Cannot connect to %1:%2</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>The host key was not accepted</translation>
    </message>
    <message>
        <source>SFTP连接无效</source>
        <translation>The SFTP connection is not valid</translation>
    </message>
    <message>
        <source>本地文件不存在</source>
        <translation>The local file does not exist</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Upload failed</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>本地目录不存在</source>
        <translation>The local folder does not exist</translation>
    </message>
    <message>
        <source>文件夹上传失败</source>
        <translation>Folder upload failed</translation>
    </message>
    <message>
        <source>无法创建本地目录</source>
        <translation>Could not create the local folder</translation>
    </message>
    <message>
        <source>文件夹下载失败</source>
        <translation>Folder download failed</translation>
    </message>
    <message>
        <source>上传 %1</source>
        <translation>Upload %1</translation>
    </message>
    <message>
        <source>下载 %1</source>
        <translation>Download %1</translation>
    </message>
    <message>
        <source>上传目录 %1</source>
        <translation>Upload folder %1</translation>
    </message>
    <message>
        <source>下载文件夹 %1</source>
        <translation>Download folder %1</translation>
    </message>
    <message>
        <source>文件夹中的条目超过 %1 个，下载已停止</source>
        <translation>The folder holds more than %1 entries; the download was stopped</translation>
    </message>
    <message>
        <source>文件夹层级超过 %1 层，下载已停止</source>
        <translation>The folder is nested more than %1 levels deep; the download was stopped</translation>
    </message>
    <message>
        <source>本地已有同名的符号链接：%1</source>
        <translation>A symbolic link of the same name is already there locally: %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>无法完整读取远程文件夹 %1，下载已停止</source>
        <translation>The remote folder %1 could not be read completely; the download was stopped</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>连接被拒绝：%1</source>
        <translation>Connection refused: %1</translation>
    </message>
    <message>
        <source>找不到主机：%1</source>
        <translation>Host not found: %1</translation>
    </message>
    <message>
        <source>连接超时：%1</source>
        <translation>Connection timed out: %1</translation>
    </message>
    <message>
        <source>无法连接到 %1：%2</source>
        <translation>Cannot connect to %1: %2</translation>
    </message>
    <message>
        <source>SSH握手失败：%1</source>
        <translation>SSH handshake failed: %1</translation>
    </message>
    <message>
        <source>登录失败。服务器接受：%1；已尝试：%2</source>
        <translation>Login failed. The server accepts: %1; tried: %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>无法打开终端：%1</source>
        <translation>Cannot open the terminal: %1</translation>
    </message>
    <message>
        <source>未设置密钥文件</source>
        <translation>no key file set</translation>
    </message>
    <message>
        <source>没有代理</source>
        <translation>no agent</translation>
    </message>
    <message>
        <source>密钥被拒绝</source>
        <translation>key rejected</translation>
    </message>
    <message>
        <source>代理中没有密钥</source>
        <translation>no keys in the agent</translation>
    </message>
    <message>
        <source>无法读取密钥文件</source>
        <translation>key file unreadable</translation>
    </message>
    <message>
        <source>需要密码短语</source>
        <translation>passphrase needed</translation>
    </message>
    <message>
        <source>密码短语错误</source>
        <translation>passphrase wrong</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>回答被拒绝</source>
        <translation>answers rejected</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>password rejected</translation>
    </message>
    <message>
        <source>没有保存密码</source>
        <translation>no password saved</translation>
    </message>
    <message>
        <source>主机密钥已改变，连接未建立</source>
        <translation>The host key has changed; not connected</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>Host key not accepted</translation>
    </message>
    <message>
        <source>%1:%2 在 %3 秒内未完成 SSH 握手</source>
        <translation>%1:%2 did not complete the SSH handshake within %3 s</translation>
    </message>
    <message>
        <source>服务器已 %1 秒无应答</source>
        <translation>no answer from the server for %1 s</translation>
    </message>
    <message>
        <source>跳板机 %1/%2：%3</source>
        <translation>jump host %1 of %2: %3</translation>
    </message>
    <message>
        <source>%1：无法连接到下一跳 %2:%3（%4）</source>
        <translation>%1: cannot reach the next hop %2:%3 (%4)</translation>
    </message>
    <message>
        <source>目标主机：%1</source>
        <translation>target host: %1</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>选择日志文件保存路径</source>
        <translation>Choose where to save the log file</translation>
    </message>
    <message>
        <source>日志文件 (*.log);;所有文件 (*)</source>
        <translation>Log files (*.log);;All files (*)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>未选择日志文件，是否取消开启日志？</source>
        <translation>No log file was chosen. Cancel starting the log?</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Copy and paste</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Clear scrollback</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Clear screen</translation>
    </message>
    <message>
        <source>确认粘贴</source>
        <translation>Confirm paste</translation>
    </message>
    <message>
        <source>要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？</source>
        <translation>The text to paste has %1 lines, and each line runs at once as a command. Send it?</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>No matches</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>无法打开日志文件：%1
%2</source>
        <translation>Cannot open the log file: %1
%2</translation>
    </message>
    <message>
        <source>广播接收中</source>
        <translation>Receiving broadcast</translation>
    </message>
    <message>
        <source>未接收广播</source>
        <translation>Not receiving broadcast</translation>
    </message>
    <message>
        <source>点击后此终端不再接收广播输入</source>
        <translation>Click to stop this terminal receiving broadcast input</translation>
    </message>
    <message>
        <source>点击后此终端也接收广播输入</source>
        <translation>Click to have this terminal receive broadcast input too</translation>
    </message>
</context>
<context>
    <name>TunnelsDialog</name>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Listening on</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>隧道 - %1</source>
        <translation>Tunnels - %1</translation>
    </message>
    <message>
        <source>此会话没有端口转发。可在会话设置中添加。</source>
        <translation>This session has no port forwards. They can be added in the session settings.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>远程</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>服务器 %1</source>
        <translation>server %1</translation>
    </message>
    <message>
        <source>动态</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>正在监听</source>
        <translation>Listening</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>正在检查更新...</source>
        <translation>Checking for updates...</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>发现新版本:</source>
        <translation>New version available:</translation>
    </message>
    <message>
        <source>更新时间:</source>
        <translation>Released:</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>✔ 发现新版本:</source>
        <translation>✔ New version available:</translation>
    </message>
    <message>
        <source>🕒 更新时间:</source>
        <translation>🕒 Released:</translation>
    </message>
    <message>
        <source>—— 更新内容 ——</source>
        <translation>—— What&apos;s new ——</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>You already have the latest version</translation>
    </message>
    <message>
        <source>✔ 未检测到新版本</source>
        <translation>✔ No new version found</translation>
    </message>
    <message>
        <source>✅ 下载完成: </source>
        <translation>✅ Download complete: </translation>
    </message>
    <message>
        <source>更新下载完成</source>
        <translation>Update downloaded</translation>
    </message>
    <message>
        <source>更新包已下载完成，是否立即重启并安装？</source>
        <translation>The update package has been downloaded. Restart and install it now?</translation>
    </message>
    <message>
        <source>🔄 用户确认立即安装，正在重启更新...</source>
        <translation>🔄 Installation confirmed, restarting to update...</translation>
    </message>
    <message>
        <source>⏸️ 用户选择暂不安装</source>
        <translation>⏸️ Installation postponed</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>🚀 开始下载更新包...</source>
        <translation>🚀 Downloading the update package...</translation>
    </message>
    <message>
        <source>开始检查更新...</source>
        <translation>Starting the update check...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>Update check failed</translation>
    </message>
    <message>
        <source>%1% 已下载 (%2 / %3)</source>
        <translation>%1% downloaded (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>❌ 无效的更新地址: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Invalid update address: %1. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>网络请求失败，重试中...</source>
        <translation>Network request failed, retrying...</translation>
    </message>
    <message>
        <source>❌ 网络错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Network error: %1. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>❌ 无效的JSON响应，请稍后再试或联系技术支持。</source>
        <translation>❌ Invalid JSON response. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>❌ Manifest下载错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Manifest download error: %1. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>❌ manifest JSON异常，请稍后再试或联系技术支持。</source>
        <translation>❌ Malformed manifest JSON. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>没有适用于该平台的软件包: %1,请联系开发人员获取支持。</source>
        <translation>No package for this platform: %1. Please contact the developers for support.</translation>
    </message>
    <message>
        <source>❌ Manifest路径为空，请稍后再试或联系技术支持。</source>
        <translation>❌ The manifest path is empty. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。</source>
        <translation>❌ Checking for updates failed after several retries. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>❌ 下载URL为空，请稍后再试或联系技术支持。</source>
        <translation>❌ The download URL is empty. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>❌ 无法写入文件，请检查文件权限或联系技术支持。</source>
        <translation>❌ Cannot write the file. Please check the file permissions or contact support.</translation>
    </message>
    <message>
        <source>开始下载更新包...</source>
        <translation>Downloading the update package...</translation>
    </message>
    <message>
        <source>❌ 下载错误%1，请稍后再试或联系技术支持。</source>
        <translation>❌ Download error: %1. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>❌ HTTP错误：%1，请稍后再试或联系技术支持。</source>
        <translation>❌ HTTP error: %1. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。</source>
        <translation>Checksum verification failed! Expected: %1, actual: %2. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>✅ 下载更新文件成功！</source>
        <translation>✅ Update file downloaded successfully!</translation>
    </message>
    <message>
        <source>文件路径：%1</source>
        <translation>File path: %1</translation>
    </message>
    <message>
        <source>❌ 未找到更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Updater not found: %1. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Cannot start the updater: %1. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。</source>
        <translation>❌ The update package was refused: it has no signed checksum. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>❌ 更新地址必须使用 https: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Update addresses must use https: %1. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ The update information has no valid signature and was refused: %1. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>❌ 更新信息超过 %1 KB，已拒绝: %2，请稍后再试或联系技术支持。</source>
        <translation>❌ The update information is larger than %1 KB and was refused: %2. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>❌ 更新包超过 %1 字节，已停止下载，请稍后再试或联系技术支持。</source>
        <translation>❌ The update package is larger than %1 bytes; the download was stopped. Please try again later or contact support.</translation>
    </message>
    <message>
        <source>正在下载 %1 (%2)</source>
        <translation>Downloading %1 (%2)</translation>
    </message>
    <message>
        <source>正在下载 %1% (%2/%3, %4)</source>
        <translation>Downloading %1% (%2/%3, %4)</translation>
    </message>
</context>
<context>
    <name>configDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Current connection settings</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Default connection settings</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Global settings</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>Connection name:</translation>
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
        <translation>User name:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Follow system</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>主题:</source>
        <translation>Theme:</translation>
    </message>
    <message>
        <source>字体大小:</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>发送命令:</source>
        <translation>Send command:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>连接名称不能为空，请输入连接名称！</source>
        <translation>The connection name must not be empty. Please enter a connection name!</translation>
    </message>
    <message>
        <source>关闭已连接的会话前询问</source>
        <translation>Ask before closing connected sessions</translation>
    </message>
    <message>
        <source>断线后自动重新连接</source>
        <translation>Reconnect automatically when the connection drops</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>保活间隔（秒）:</source>
        <translation>Keepalive interval (s):</translation>
    </message>
    <message>
        <source>选中即复制，鼠标中键粘贴</source>
        <translation>Copy on select, paste with the middle mouse button</translation>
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
        <translation>Files transferred at once:</translation>
    </message>
    <message>
        <source>传输窗口“用编辑器打开”远程文件时运行的命令，例如 gedit {file}。{file} 代表本地副本，命令中没有 {file} 时副本加在末尾；含空格的部分用双引号括起来。留空则用 xdg-open。</source>
        <translation>The command the transfer window runs for “Open with editor” on a remote file, for example gedit {file}. {file} stands for the local copy; without {file} the copy is added at the end. Put double quotes around parts that contain spaces. Empty: xdg-open.</translation>
    </message>
    <message>
        <source>编辑器命令:</source>
        <translation>Editor command:</translation>
    </message>
</context>
<context>
    <name>sftpDialog</name>
    <message>
        <source>本地路径</source>
        <translation>Local path</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>远程路径</source>
        <translation>Remote path</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>刷新远端文件</source>
        <translation>Refresh remote files</translation>
    </message>
    <message>
        <source>刷新本地文件</source>
        <translation>Refresh local files</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>Local files</translation>
    </message>
    <message>
        <source>SFTP连接失败：%1</source>
        <translation>SFTP connection failed: %1</translation>
    </message>
    <message>
        <source>已跳过不安全的远程文件名（%1）：%2</source>
        <translation>Skipped unsafe remote file names (%1): %2</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>切换本地目录：%1</source>
        <translation>Changed local folder: %1</translation>
    </message>
    <message>
        <source>上传 %1 到 %2</source>
        <translation>Upload %1 to %2</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>切换远程目录：%1</source>
        <translation>Changed remote folder: %1</translation>
    </message>
    <message>
        <source>下载: %1 -&gt; %2</source>
        <translation>Download: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>暂时不支持从外部拖拽远程文件，请双击要上传的文件或者是点击上传按钮</source>
        <translation>Dragging remote files in from outside is not supported yet; double-click the file to upload or click the Upload button</translation>
    </message>
    <message>
        <source>上传任务启动失败: %1</source>
        <translation>Could not start the upload: %1</translation>
    </message>
    <message>
        <source>传输队列</source>
        <translation>Transfer queue</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>目的地址</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>传输速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>准备中</source>
        <translation>Preparing</translation>
    </message>
    <message>
        <source>传输中</source>
        <translation>Transferring</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>Show hidden files</translation>
    </message>
    <message>
        <source>已拒绝下载 %1：这个名称不能用作本地文件名</source>
        <translation>Download of %1 refused: this name cannot be used as a local file name</translation>
    </message>
    <message>
        <source>传输失败：%1（%2）</source>
        <translation>Transfer failed: %1 (%2)</translation>
    </message>
    <message>
        <source>取消传输</source>
        <translation>Cancel transfer</translation>
    </message>
    <message>
        <source>正在取消</source>
        <translation>Cancelling</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>目标位置已有同名文件：
%1</source>
        <translation>A file of this name already exists at the destination:
%1</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>全部应用</source>
        <translation>Apply to all</translation>
    </message>
    <message>
        <source>传输尚未完成</source>
        <translation>Transfers still running</translation>
    </message>
    <message>
        <source>还有 %1 个传输没有完成。关闭窗口会取消它们。</source>
        <translation>%1 transfer(s) have not finished. Closing the window cancels them.</translation>
    </message>
    <message>
        <source>取消传输并关闭</source>
        <translation>Cancel transfers and close</translation>
    </message>
    <message>
        <source>继续传输</source>
        <translation>Keep transferring</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>远程文件夹 %1 未能完整列出，显示的条目不全</source>
        <translation>The remote folder %1 could not be listed completely; the entries shown are incomplete</translation>
    </message>
    <message>
        <source>未完成的传输</source>
        <translation>Unfinished transfers</translation>
    </message>
    <message>
        <source>上次有 %1 个传输没有完成。现在继续吗？</source>
        <translation>%1 transfers did not finish last time. Continue them now?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>属性 - %1</source>
        <translation>Properties - %1</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>符号链接（指向%1）</source>
        <translation>Symbolic link (to a %1)</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>修改时间：</source>
        <translation>Modified:</translation>
    </message>
    <message>
        <source>访问时间：</source>
        <translation>Accessed:</translation>
    </message>
    <message>
        <source>所有者：</source>
        <translation>Owner:</translation>
    </message>
    <message>
        <source>组：</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>其他人</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>八进制：</source>
        <translation>Octal:</translation>
    </message>
    <message>
        <source>符号链接</source>
        <translation>Symbolic link</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>已创建 %1</source>
        <translation>Created %1</translation>
    </message>
    <message>
        <source>无法创建 %1</source>
        <translation>Cannot create %1</translation>
    </message>
    <message>
        <source>已修改 %1 的权限</source>
        <translation>Changed the permissions of %1</translation>
    </message>
    <message>
        <source>服务器拒绝修改 %1 的权限</source>
        <translation>The server refused to change the permissions of %1</translation>
    </message>
    <message>
        <source>“%1”不能用作名称</source>
        <translation>“%1” cannot be used as a name</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>清除已完成</source>
        <translation>Clear finished</translation>
    </message>
    <message>
        <source>已拒绝打开 %1：这个名称不能用作本地文件名</source>
        <translation>Refused to open %1: this name cannot be used as a local file name</translation>
    </message>
    <message>
        <source>无法创建存放 %1 的临时文件夹</source>
        <translation>Could not create the temporary folder for %1</translation>
    </message>
    <message>
        <source>正在打开 %1</source>
        <translation>Opening %1</translation>
    </message>
    <message>
        <source>无法打开 %1：服务器上读不到这个文件</source>
        <translation>Could not open %1: the server does not let this file be read</translation>
    </message>
    <message>
        <source>已上传 %1</source>
        <translation>Uploaded %1</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>Could not open %1: %2</translation>
    </message>
    <message>
        <source>本地副本已换成服务器上的 %1</source>
        <translation>The local copy was replaced by %1 from the server</translation>
    </message>
    <message>
        <source>无法取回 %1：%2</source>
        <translation>Could not fetch %1 again: %2</translation>
    </message>
    <message>
        <source>上传 %1 失败：%2</source>
        <translation>Uploading %1 failed: %2</translation>
    </message>
    <message>
        <source>无法读取 %1 的本地副本</source>
        <translation>Could not read the local copy of %1</translation>
    </message>
    <message>
        <source>远程文件已被修改</source>
        <translation>Remote file changed</translation>
    </message>
    <message>
        <source>服务器上的 %1 在打开之后被修改过。
要用编辑器保存的内容覆盖它吗？</source>
        <translation>%1 was changed on the server after it was opened.
Overwrite it with what the editor saved?</translation>
    </message>
    <message>
        <source>覆盖远程文件</source>
        <translation>Overwrite remote file</translation>
    </message>
    <message>
        <source>保留远程文件</source>
        <translation>Keep remote file</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>没有上传 %1：服务器上的文件已被修改</source>
        <translation>%1 was not uploaded: the file on the server has changed</translation>
    </message>
    <message>
        <source>无法启动编辑器：%1</source>
        <translation>Could not start the editor: %1</translation>
    </message>
    <message>
        <source>已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口</source>
        <translation>%1 is open in the editor; every save is uploaded until this window closes</translation>
    </message>
    <message>
        <source>用编辑器打开</source>
        <translation>Open with editor</translation>
    </message>
    <message>
        <source>正在上传 %1 的最后一次保存，完成后关闭窗口</source>
        <translation>Uploading the last save of %1; the window closes when it is done</translation>
    </message>
    <message>
        <source>无法保留 %1 的本地副本</source>
        <translation>Could not keep the local copy of %1</translation>
    </message>
    <message>
        <source>%1 的修改没有上传，已保存在 %2</source>
        <translation>The changes to %1 were not uploaded; they were saved in %2</translation>
    </message>
    <message>
        <source>修改没有上传</source>
        <translation>Changes not uploaded</translation>
    </message>
    <message>
        <source>编辑器中的这些修改没有上传到服务器，已保存在本机：
%1</source>
        <translation>These changes made in the editor did not reach the server and were saved on this computer:
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>从编辑器保存到 %1</source>
        <translation>Saved from the editor to %1</translation>
    </message>
    <message>
        <source>编辑器中的副本换成服务器上的内容</source>
        <translation>Replace the editor's copy with the server's content</translation>
    </message>
</context>
<context>
    <name>sshInitDialog</name>
    <message>
        <source>例如：192.168.1.10</source>
        <translation>e.g. 192.168.1.10</translation>
    </message>
    <message>
        <source>默认 22</source>
        <translation>Default 22</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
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
        <translation>User name:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>主机和用户名不能为空！</source>
        <translation>Host and user name must not be empty!</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>登录成功后保存为会话</source>
        <translation>Save as a session after a successful login</translation>
    </message>
    <message>
        <source>跳板机与端口转发</source>
        <translation>Jump hosts and port forwards</translation>
    </message>
</context>
</TS>
