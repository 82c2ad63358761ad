<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="zh_CN">
<context>
    <name>ConfigDialog</name>
    <message>
        <source>配置管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigManager</name>
    <message>
        <source>导出配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否覆盖当前配置？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>发送命令至当前窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSH指纹验证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告：%1 的主机密钥已改变！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。
新指纹:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知的地址: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指纹:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接受一次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信任并保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建连接(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建一个新的连接.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出已有的连接和配置.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入配置至VelmoShell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志留存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留存后续终端输入和输出.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出Velmoconsole应用程序.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝已选择的文本.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴已选择的文本到光标处.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝已选择的文本并粘贴到光标.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选/取消全选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择当前窗口所有文本或者取消选择当前窗口所有文本.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空缓冲区内容.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空屏幕显示内容.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制菜单栏是否显示.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制工具栏是否显示.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进行连接管理.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>命令窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制命令窗口是否显示.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改当前连接配置.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改默认连接配置.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改全局配置.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制标签是否展示.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直平铺</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配置连接窗口为垂直平铺.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平平铺</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配置连接窗口为水平平铺.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序帮助说明文档.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查软件更新.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于维尔莫终端</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionManager</name>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除会话？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除此文件夹和所有内部会话？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SftpWorker</name>
    <message>
        <source>无法连接到 %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>认证失败：用户名或密码错误，或服务器不接受密码登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSH握手失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SFTP连接无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地文件不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地目录不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹上传失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建本地目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹下载失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>选择日志文件保存路径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志文件 (*.log);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未选择日志文件，是否取消开启日志？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>正在检查更新...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发现新版本:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新时间:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✔ 发现新版本:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🕒 更新时间:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>—— 更新内容 ——</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✔ 未检测到新版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% 已下载 (%2 MB / %3 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 下载完成: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新下载完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新包已下载完成，是否立即重启并安装？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔄 用户确认立即安装，正在重启更新...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏸️ 用户选择暂不安装</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🚀 开始下载更新包...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>❌ 无效的更新地址: %1，请稍后再试或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络请求失败，重试中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 网络错误: %1，请稍后再试或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 无效的JSON响应，请稍后再试或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Manifest下载错误: %1，请稍后再试或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ manifest JSON异常，请稍后再试或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有适用于该平台的软件包: %1,请联系开发人员获取支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Manifest路径为空，请稍后再试或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 下载URL为空，请稍后再试或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 无法写入文件，请检查文件权限或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始下载更新包...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在下载 %1 MB (%2 KB/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在下载 %1% (%2/%3 MB, %4 KB/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 下载错误%1，请稍后再试或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ HTTP错误：%1，请稍后再试或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 下载更新文件成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件路径：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 未找到更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sshInitDialog</name>
    <message>
        <source>例如：192.168.1.10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认 22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主机：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主机和用户名不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
