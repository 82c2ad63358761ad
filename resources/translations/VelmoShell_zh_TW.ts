<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 VelmoShell</source>
        <translation>關於 VelmoShell</translation>
    </message>
    <message>
        <source>安全的终端连接管理软件</source>
        <translation>安全的終端連線管理軟體</translation>
    </message>
    <message>
        <source>用户许可协议</source>
        <translation>使用者授權合約</translation>
    </message>
    <message>
        <source>开源组件声明</source>
        <translation>開放原始碼元件聲明</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>版本: %1</source>
        <translation>版本: %1</translation>
    </message>
</context>
<context>
    <name>BackupPassphraseDialog</name>
    <message>
        <source>备份口令</source>
        <translation>備份口令</translation>
    </message>
    <message>
        <source>备份中的会话密码、密钥密码短语和密钥文件路径将由这个口令保护。在任何电脑上，只有知道口令才能导入它们。</source>
        <translation>備份中的工作階段密碼、金鑰密碼短語和金鑰檔案路徑將由這個口令保護。在任何電腦上，只有知道口令才能匯入它們。</translation>
    </message>
    <message>
        <source>这个备份中的会话密码、密钥密码短语和密钥文件路径受口令保护。请输入导出时设置的口令。</source>
        <translation>這個備份中的工作階段密碼、金鑰密碼短語和金鑰檔案路徑受口令保護。請輸入匯出時設定的口令。</translation>
    </message>
    <message>
        <source>口令：</source>
        <translation>口令：</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>再次輸入：</translation>
    </message>
    <message>
        <source>导出时不含已保存的密码</source>
        <translation>匯出時不含已儲存的密碼</translation>
    </message>
    <message>
        <source>导入时不含已保存的密码</source>
        <translation>匯入時不含已儲存的密碼</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>口令不能为空。</source>
        <translation>口令不能為空。</translation>
    </message>
    <message>
        <source>两次输入的口令不一致。</source>
        <translation>兩次輸入的口令不一致。</translation>
    </message>
    <message>
        <source>备份口令不正确，未导入任何内容。</source>
        <translation>備份口令不正確，未匯入任何內容。</translation>
    </message>
    <message>
        <source>备份中受保护的部分已损坏，未导入任何内容。</source>
        <translation>備份中受保護的部分已損壞，未匯入任何內容。</translation>
    </message>
    <message>
        <source>这个备份是旧格式，备份文件本身就能解开其中保存的密码，不宜继续保存。导入已完成；请删除这个文件，需要时重新导出一份受口令保护的备份。</source>
        <translation>這個備份是舊格式，備份檔案本身就能解開其中儲存的密碼，不宜繼續保存。匯入已完成；請刪除這個檔案，需要時重新匯出一份受口令保護的備份。</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>配置管理</source>
        <translation>設定管理</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>語言:</translation>
    </message>
</context>
<context>
    <name>ConfigManager</name>
    <message>
        <source>导出配置</source>
        <translation>匯出設定</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>JSON 檔案 (*.json)</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>匯入設定</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>是否覆盖当前配置？</source>
        <translation>是否覆蓋目前的設定？</translation>
    </message>
</context>
<context>
    <name>LocaleText</name>
    <message>
        <source>%1/秒</source>
        <translation>%1/秒</translation>
    </message>
    <message>
        <source>地址已被占用</source>
        <translation>位址已被佔用</translation>
    </message>
    <message>
        <source>无法使用该地址</source>
        <translation>無法使用該位址</translation>
    </message>
    <message>
        <source>权限不足</source>
        <translation>權限不足</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>連線被拒絕</translation>
    </message>
    <message>
        <source>连接被对方重置</source>
        <translation>連線被對方重設</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>連線逾時</translation>
    </message>
    <message>
        <source>网络不可达</source>
        <translation>網路無法連線</translation>
    </message>
    <message>
        <source>主机不可达</source>
        <translation>主機無法連線</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>檔案或目錄不存在</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>這是一個目錄</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>磁碟空間不足</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>開啟的檔案過多</translation>
    </message>
    <message>
        <source>找不到该主机名</source>
        <translation>找不到該主機名稱</translation>
    </message>
    <message>
        <source>暂时无法解析主机名</source>
        <translation>暫時無法解析主機名稱</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>SSH登录</source>
        <translation>SSH 登入</translation>
    </message>
    <message>
        <source>%1 的密码：</source>
        <translation>%1 的密碼：</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>密碼錯誤，請重新輸入。</translation>
    </message>
    <message>
        <source>密钥 %1 的密码短语：</source>
        <translation>金鑰 %1 的密碼片語：</translation>
    </message>
    <message>
        <source>密码短语错误，请重新输入。</source>
        <translation>密碼片語錯誤，請重新輸入。</translation>
    </message>
    <message>
        <source>回答未被接受，请重新输入。</source>
        <translation>回答未被接受，請重新輸入。</translation>
    </message>
    <message>
        <source>保存密码短语</source>
        <translation>儲存密碼片語</translation>
    </message>
    <message>
        <source>保存密码</source>
        <translation>儲存密碼</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>发送命令至当前窗口</source>
        <translation>傳送命令至目前視窗</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>SSH指纹验证</source>
        <translation>SSH 指紋驗證</translation>
    </message>
    <message>
        <source>警告：%1 的主机密钥已改变！</source>
        <translation>警告：%1 的主機金鑰已變更！</translation>
    </message>
    <message>
        <source>未知的地址: %1</source>
        <translation>未知的位址: %1</translation>
    </message>
    <message>
        <source>指纹:%1</source>
        <translation>指紋:%1</translation>
    </message>
    <message>
        <source>接受一次</source>
        <translation>接受一次</translation>
    </message>
    <message>
        <source>信任并保存</source>
        <translation>信任並儲存</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>新建连接(&amp;N)</source>
        <translation>新增連線(&amp;N)</translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation>新增連線</translation>
    </message>
    <message>
        <source>创建一个新的连接.</source>
        <translation>建立一個新的連線。</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>匯出設定</translation>
    </message>
    <message>
        <source>导出已有的连接和配置.</source>
        <translation>匯出現有的連線和設定。</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>匯入設定</translation>
    </message>
    <message>
        <source>导入配置至VelmoShell.</source>
        <translation>將設定匯入 VelmoShell。</translation>
    </message>
    <message>
        <source>日志留存</source>
        <translation>日誌留存</translation>
    </message>
    <message>
        <source>留存后续终端输入和输出.</source>
        <translation>留存後續的終端機輸入和輸出。</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>退出Velmoconsole应用程序.</source>
        <translation>結束 VelmoShell 應用程式。</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>拷贝已选择的文本.</source>
        <translation>複製已選取的文字。</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>粘贴已选择的文本到光标处.</source>
        <translation>將已選取的文字貼到游標處。</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>複製並貼上</translation>
    </message>
    <message>
        <source>拷贝已选择的文本并粘贴到光标.</source>
        <translation>複製已選取的文字並貼到游標處。</translation>
    </message>
    <message>
        <source>全选/取消全选</source>
        <translation>全選/取消全選</translation>
    </message>
    <message>
        <source>选择当前窗口所有文本或者取消选择当前窗口所有文本.</source>
        <translation>選取目前視窗的所有文字，或取消選取目前視窗的所有文字。</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>清除緩衝區</translation>
    </message>
    <message>
        <source>清空缓冲区内容.</source>
        <translation>清除緩衝區內容。</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>清除螢幕</translation>
    </message>
    <message>
        <source>清空屏幕显示内容.</source>
        <translation>清除螢幕上顯示的內容。</translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation>選單列</translation>
    </message>
    <message>
        <source>控制菜单栏是否显示.</source>
        <translation>控制是否顯示選單列。</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>控制工具栏是否显示.</source>
        <translation>控制是否顯示工具列。</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>連線管理</translation>
    </message>
    <message>
        <source>进行连接管理.</source>
        <translation>進行連線管理。</translation>
    </message>
    <message>
        <source>命令窗口</source>
        <translation>命令視窗</translation>
    </message>
    <message>
        <source>控制命令窗口是否显示.</source>
        <translation>控制是否顯示命令視窗。</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>目前連線設定</translation>
    </message>
    <message>
        <source>修改当前连接配置.</source>
        <translation>修改目前連線設定。</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>預設連線設定</translation>
    </message>
    <message>
        <source>修改默认连接配置.</source>
        <translation>修改預設連線設定。</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>全域設定</translation>
    </message>
    <message>
        <source>修改全局配置.</source>
        <translation>修改全域設定。</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>分頁</translation>
    </message>
    <message>
        <source>控制标签是否展示.</source>
        <translation>控制是否顯示分頁。</translation>
    </message>
    <message>
        <source>垂直平铺</source>
        <translation>垂直並排</translation>
    </message>
    <message>
        <source>配置连接窗口为垂直平铺.</source>
        <translation>將連線視窗設為垂直並排。</translation>
    </message>
    <message>
        <source>水平平铺</source>
        <translation>水平並排</translation>
    </message>
    <message>
        <source>配置连接窗口为水平平铺.</source>
        <translation>將連線視窗設為水平並排。</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>說明文件</translation>
    </message>
    <message>
        <source>程序帮助说明文档.</source>
        <translation>程式說明文件。</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>检查软件更新.</source>
        <translation>檢查軟體更新。</translation>
    </message>
    <message>
        <source>关于维尔莫终端</source>
        <translation>關於維爾莫終端</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>上傳檔案</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>連線已中斷</translation>
    </message>
    <message>
        <source>服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。
新指纹: %1</source>
        <translation>伺服器傳來的金鑰與已儲存的指紋不同。這可能表示有人正在攔截此連線。
新指紋: %1</translation>
    </message>
    <message>
        <source>正在连接 %1@%2:%3 ...</source>
        <translation>正在連線 %1@%2:%3 ...</translation>
    </message>
    <message>
        <source>启动更新程序...</source>
        <translation>正在啟動更新程式...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
    <message>
        <source>Terminal未打开，无法操作日志！</source>
        <translation>終端機未開啟，無法操作日誌！</translation>
    </message>
    <message>
        <source>连接异常，无法操作日志！</source>
        <translation>連線異常，無法操作日誌！</translation>
    </message>
    <message>
        <source>Terminal未打开，无法打开对应sftp窗口！</source>
        <translation>終端機未開啟，無法開啟對應的 SFTP 視窗！</translation>
    </message>
    <message>
        <source>连接异常，无法打开对应sftp窗口！</source>
        <translation>連線異常，無法開啟對應的 SFTP 視窗！</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即前往更新？</source>
        <translation>偵測到新版本，是否立即前往更新？</translation>
    </message>
    <message>
        <source>去更新</source>
        <translation>前往更新</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>確認關閉</translation>
    </message>
    <message>
        <source>仍有 %1 个会话处于连接状态，确定要退出吗？</source>
        <translation>仍有 %1 個工作階段處於連線狀態，確定要結束嗎？</translation>
    </message>
    <message>
        <source>此会话仍处于连接状态，确定要关闭吗？</source>
        <translation>此工作階段仍處於連線狀態，確定要關閉嗎？</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>不再询问</source>
        <translation>不再詢問</translation>
    </message>
    <message>
        <source>%1 秒后自动重新连接，按 Enter 键立即重新连接</source>
        <translation>%1 秒後自動重新連線，按 Enter 鍵立即重新連線</translation>
    </message>
    <message>
        <source>按 Enter 键重新连接</source>
        <translation>按 Enter 鍵重新連線</translation>
    </message>
    <message>
        <source>维尔莫终端</source>
        <translation>維爾莫終端</translation>
    </message>
    <message>
        <source>双击左侧的会话即可连接，或者：</source>
        <translation>按兩下左側的工作階段即可連線，或者：</translation>
    </message>
    <message>
        <source>配置已导入：%1 个会话，%2 个文件夹。</source>
        <translation>設定已匯入：%1 個工作階段，%2 個資料夾。</translation>
    </message>
    <message>
        <source>隧道...</source>
        <translation>通道...</translation>
    </message>
    <message>
        <source>当前连接的端口转发及其状态</source>
        <translation>目前連線的連接埠轉送及其狀態</translation>
    </message>
    <message>
        <source>隧道</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>请先打开一个连接。</source>
        <translation>請先開啟一個連線。</translation>
    </message>
    <message>
        <source>广播输入：%1 个终端接收</source>
        <translation>廣播輸入：%1 個終端接收</translation>
    </message>
    <message>
        <source>停止广播</source>
        <translation>停止廣播</translation>
    </message>
    <message>
        <source>“%1”已断开，不再接收广播</source>
        <translation>「%1」已中斷，不再接收廣播</translation>
    </message>
    <message>
        <source>本地终端</source>
        <translation>本機終端</translation>
    </message>
    <message>
        <source>在本机打开一个登录 shell.</source>
        <translation>在本機開啟一個登入 shell。</translation>
    </message>
    <message>
        <source>广播输入</source>
        <translation>廣播輸入</translation>
    </message>
    <message>
        <source>广播输入 (Ctrl+Shift+B)</source>
        <translation>廣播輸入 (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>在一个终端中输入的内容同时发送到所有接收广播的终端.</source>
        <translation>在一個終端中輸入的內容同時傳送到所有接收廣播的終端。</translation>
    </message>
    <message>
        <source>本地终端没有文件传输窗口。</source>
        <translation>本機終端沒有檔案傳輸視窗。</translation>
    </message>
    <message>
        <source>无法启动 shell %1：%2</source>
        <translation>無法啟動 shell %1：%2</translation>
    </message>
    <message>
        <source>shell 以状态 %1 退出</source>
        <translation>shell 以狀態 %1 結束</translation>
    </message>
    <message>
        <source>本地 shell 已退出</source>
        <translation>本機 shell 已結束</translation>
    </message>
    <message>
        <source>按 Enter 键重新启动 shell</source>
        <translation>按 Enter 鍵重新啟動 shell</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>儲存的命令</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>%1 個工作階段未能儲存：%2</translation>
    </message>
    <message>
        <source>锁定已保存的密码</source>
        <translation>鎖定已儲存的密碼</translation>
    </message>
    <message>
        <source>从内存中清除主密钥，下次需要时再询问.</source>
        <translation>從記憶體中清除主金鑰，下次需要時再詢問.</translation>
    </message>
    <message>
        <source>主密码…</source>
        <translation>主密碼…</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>主密碼</translation>
    </message>
    <message>
        <source>设置或更改保护已保存密码的主密码.</source>
        <translation>設定或變更保護已儲存密碼的主密碼.</translation>
    </message>
    <message>
        <source>本地终端没有隧道。</source>
        <translation>本機終端沒有通道。</translation>
    </message>
</context>
<context>
    <name>MasterKeyDialog</name>
    <message>
        <source>主密码保护已保存的会话密码、密钥密码短语和密钥文件路径。请输入主密码以使用它们。</source>
        <translation>主密碼保護已儲存的工作階段密碼、金鑰密碼短語和金鑰檔案路徑。請輸入主密碼以使用它們。</translation>
    </message>
    <message>
        <source>没有可用的桌面密钥环。请设置一个主密码来保护已保存的会话密码、密钥密码短语和密钥文件路径。每次启动时会询问一次。</source>
        <translation>沒有可用的桌面金鑰圈。請設定一個主密碼來保護已儲存的工作階段密碼、金鑰密碼短語和金鑰檔案路徑。每次啟動時會詢問一次。</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将移出设置文件。没有可用的桌面密钥环，请设置一个主密码来保护它。每次启动时会询问一次。</source>
        <translation>保護已儲存密碼的主金鑰將移出設定檔。沒有可用的桌面金鑰圈，請設定一個主密碼來保護它。每次啟動時會詢問一次。</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将不再保存在桌面密钥环中，而由主密码保护。每次启动时会询问一次。</source>
        <translation>保護已儲存密碼的主金鑰將不再儲存在桌面金鑰圈中，而由主密碼保護。每次啟動時會詢問一次。</translation>
    </message>
    <message>
        <source>请输入当前主密码和新主密码。会话文件不会改动。</source>
        <translation>請輸入目前的主密碼和新的主密碼。工作階段檔案不會變動。</translation>
    </message>
    <message>
        <source>请设置新的主密码。之前保存的密码已无法恢复。</source>
        <translation>請設定新的主密碼。之前儲存的密碼已無法復原。</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>主密碼</translation>
    </message>
    <message>
        <source>主密码：</source>
        <translation>主密碼：</translation>
    </message>
    <message>
        <source>当前主密码：</source>
        <translation>目前的主密碼：</translation>
    </message>
    <message>
        <source>新主密码：</source>
        <translation>新主密碼：</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>再次輸入：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>忘记主密码…</source>
        <translation>忘記主密碼…</translation>
    </message>
    <message>
        <source>主密码不能为空。</source>
        <translation>主密碼不能為空。</translation>
    </message>
    <message>
        <source>两次输入的主密码不一致。</source>
        <translation>兩次輸入的主密碼不一致。</translation>
    </message>
    <message>
        <source>没有主密码就无法打开已保存的会话密码、密钥密码短语和密钥文件路径，它们将会丢失；会话本身会保留。

要设置新的主密码并从头开始吗？</source>
        <translation>沒有主密碼就無法開啟已儲存的工作階段密碼、金鑰密碼短語和金鑰檔案路徑，它們將會遺失；工作階段本身會保留。

要設定新的主密碼並從頭開始嗎？</translation>
    </message>
    <message>
        <source>主密码不正确。</source>
        <translation>主密碼不正確。</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：它可能已被锁定，也可能已丢失这个主密钥。若已锁定，请解锁后重新启动本程序。

若已丢失，已保存的会话密码、密钥密码短语和密钥文件路径无法恢复，会话本身会保留。要用新的主密钥从头开始吗？</source>
        <translation>桌面金鑰圈沒有交出保護已儲存密碼的主金鑰：它可能已被鎖定，也可能已遺失這個主金鑰。若已鎖定，請解鎖後重新啟動本程式。

若已遺失，已儲存的工作階段密碼、金鑰密碼短語和金鑰檔案路徑無法復原，工作階段本身會保留。要用新的主金鑰從頭開始嗎？</translation>
    </message>
    <message>
        <source>无法保存保护密码的主密钥：%1
本次运行中不会保存新的密码。</source>
        <translation>無法保存保護密碼的主金鑰：%1
本次執行中不會儲存新的密碼。</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：%1
本次运行中已保存的密码不可用，会话本身不受影响。</source>
        <translation>桌面金鑰圈沒有交出保護已儲存密碼的主金鑰：%1
本次執行中已儲存的密碼無法使用，工作階段本身不受影響。</translation>
    </message>
    <message>
        <source>无法把主密钥移出设置文件：%1
主密钥仍留在原处，已保存的密码照常可用。下次启动时会再试一次。</source>
        <translation>無法把主金鑰移出設定檔：%1
主金鑰仍留在原處，已儲存的密碼照常可用。下次啟動時會再試一次。</translation>
    </message>
    <message>
        <source>保存主密钥的文件已损坏：%1
已保存的密码本次不可用，文件未被改动。</source>
        <translation>保存主金鑰的檔案已損壞：%1
已儲存的密碼這次無法使用，檔案未被變動。</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>無法寫入 %1</translation>
    </message>
</context>
<context>
    <name>PortForwarder</name>
    <message>
        <source>无法监听 %1:%2：%3</source>
        <translation>無法監聽 %1:%2：%3</translation>
    </message>
    <message>
        <source>服务器拒绝在 %1:%2 监听（可能禁用了端口转发）</source>
        <translation>伺服器拒絕在 %1:%2 監聽（可能停用了連接埠轉送）</translation>
    </message>
    <message>
        <source>服务器无法在 %1:%2 监听：%3</source>
        <translation>伺服器無法在 %1:%2 監聽：%3</translation>
    </message>
    <message>
        <source>无法连接到 %1:%2：%3</source>
        <translation>無法連線到 %1:%2：%3</translation>
    </message>
    <message>
        <source>SOCKS 请求无效：%1</source>
        <translation>SOCKS 要求無效：%1</translation>
    </message>
    <message>
        <source>服务器无法连接到 %1:%2：%3</source>
        <translation>伺服器無法連線到 %1:%2：%3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Unable to load document.</source>
        <translation>無法載入文件。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>SavedCommandsPanel</name>
    <message>
        <source>新建</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>发送到当前终端</source>
        <translation>傳送到目前終端</translation>
    </message>
    <message>
        <source>发送到广播终端</source>
        <translation>傳送到廣播終端</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>儲存的命令</translation>
    </message>
    <message>
        <source>用 {{名称}} 标出发送前要填写的部分，例如 tail -n 100 {{文件}}</source>
        <translation>用 {{名稱}} 標出傳送前要填寫的部分，例如 tail -n 100 {{檔案}}</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>名称和命令都不能为空。</source>
        <translation>名稱和命令都不能為空。</translation>
    </message>
    <message>
        <source>发送前请填写：</source>
        <translation>傳送前請填寫：</translation>
    </message>
    <message>
        <source>还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。</source>
        <translation>還沒有儲存的命令。點「新增」儲存常用的命令，之後按兩下它即可傳送到終端機。</translation>
    </message>
</context>
<context>
    <name>SessionAuthFields</name>
    <message>
        <source>自动（代理、密钥、密码）</source>
        <translation>自動（代理程式、金鑰、密碼）</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>密钥文件</source>
        <translation>金鑰檔案</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>选择私钥文件</source>
        <translation>選擇私密金鑰檔案</translation>
    </message>
    <message>
        <source>私钥文件路径</source>
        <translation>私密金鑰檔案路徑</translation>
    </message>
</context>
<context>
    <name>SessionManager</name>
    <message>
        <source>确认</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>删除会话？</source>
        <translation>刪除工作階段？</translation>
    </message>
    <message>
        <source>重命名文件夹</source>
        <translation>重新命名資料夾</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>删除此文件夹和所有内部会话？</source>
        <translation>刪除此資料夾及其中所有工作階段？</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>無法建立資料夾</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>連線管理</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>删除文件夹</source>
        <translation>刪除資料夾</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>新增工作階段</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>从 ~/.ssh/config 导入</source>
        <translation>從 ~/.ssh/config 匯入</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>已从 ~/.ssh/config 导入 %1 个会话到文件夹 %2。</source>
        <translation>已從 ~/.ssh/config 匯入 %1 個工作階段到資料夾 %2。</translation>
    </message>
    <message>
        <source>无法移动</source>
        <translation>無法移動</translation>
    </message>
    <message>
        <source>目标位置已有同名项目，或文件无法移动，以下项目留在原处：
%1</source>
        <translation>目標位置已有同名項目，或檔案無法移動，以下項目留在原處：
%1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>此文件夹中已有名为 %1 的会话。</source>
        <translation>此資料夾中已有名為 %1 的工作階段。</translation>
    </message>
    <message>
        <source>会话名称“%1”太长（最多 %2 字节），会话未保存。</source>
        <translation>工作階段名稱「%1」太長（最多 %2 位元組），工作階段未儲存。</translation>
    </message>
    <message>
        <source>无法保存会话“%1”。</source>
        <translation>無法儲存工作階段「%1」。</translation>
    </message>
    <message>
        <source>正在从 ~/.ssh/config 导入会话…</source>
        <translation>正在從 ~/.ssh/config 匯入工作階段…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>%1 個工作階段未能儲存：%2</translation>
    </message>
</context>
<context>
    <name>SessionTunnelFields</name>
    <message>
        <source>跳板机：</source>
        <translation>跳板機：</translation>
    </message>
    <message>
        <source>会话名称或 用户@主机:端口，多个按顺序用逗号分隔</source>
        <translation>工作階段名稱或 使用者@主機:連接埠，多個依序以逗號分隔</translation>
    </message>
    <message>
        <source>端口转发：</source>
        <translation>連接埠轉送：</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>监听地址</source>
        <translation>監聽位址</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>監聽連接埠</translation>
    </message>
    <message>
        <source>目标主机</source>
        <translation>目標主機</translation>
    </message>
    <message>
        <source>目标端口</source>
        <translation>目標連接埠</translation>
    </message>
    <message>
        <source>添加转发</source>
        <translation>新增轉送</translation>
    </message>
    <message>
        <source>删除转发</source>
        <translation>刪除轉送</translation>
    </message>
    <message>
        <source>X11 转发（远程图形程序显示在本机）</source>
        <translation>X11 轉送（遠端圖形程式顯示在本機）</translation>
    </message>
    <message>
        <source>只转发端口，不打开终端</source>
        <translation>僅轉送連接埠，不開啟終端機</translation>
    </message>
    <message>
        <source>端口转发</source>
        <translation>連接埠轉送</translation>
    </message>
    <message>
        <source>第 %1 行的端口转发不完整或端口无效。</source>
        <translation>第 %1 列的連接埠轉送不完整或連接埠無效。</translation>
    </message>
    <message>
        <source>转发 %1 将在 %2 上监听，其他计算机也可能通过它连接。仍要这样设置吗？</source>
        <translation>轉送 %1 將在 %2 上監聽，其他電腦也可能透過它連線。仍要這樣設定嗎？</translation>
    </message>
    <message>
        <source>本地 (-L)</source>
        <translation>本機 (-L)</translation>
    </message>
    <message>
        <source>远程 (-R)</source>
        <translation>遠端 (-R)</translation>
    </message>
    <message>
        <source>动态 SOCKS (-D)</source>
        <translation>動態 SOCKS (-D)</translation>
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
        <translation>連線: %1</translation>
    </message>
</context>
<context>
    <name>SftpWorker</name>
    <message>
        <source>无法连接到 %1:%2</source>
        <translation>無法連線到 %1:%2</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>主機金鑰未被接受</translation>
    </message>
    <message>
        <source>SFTP连接无效</source>
        <translation>SFTP 連線無效</translation>
    </message>
    <message>
        <source>本地文件不存在</source>
        <translation>本機檔案不存在</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>上傳失敗</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>本地目录不存在</source>
        <translation>本機目錄不存在</translation>
    </message>
    <message>
        <source>文件夹上传失败</source>
        <translation>資料夾上傳失敗</translation>
    </message>
    <message>
        <source>无法创建本地目录</source>
        <translation>無法建立本機目錄</translation>
    </message>
    <message>
        <source>文件夹下载失败</source>
        <translation>資料夾下載失敗</translation>
    </message>
    <message>
        <source>上传 %1</source>
        <translation>上傳 %1</translation>
    </message>
    <message>
        <source>下载 %1</source>
        <translation>下載 %1</translation>
    </message>
    <message>
        <source>上传目录 %1</source>
        <translation>上傳目錄 %1</translation>
    </message>
    <message>
        <source>下载文件夹 %1</source>
        <translation>下載資料夾 %1</translation>
    </message>
    <message>
        <source>文件夹中的条目超过 %1 个，下载已停止</source>
        <translation>資料夾中的項目超過 %1 個，下載已停止</translation>
    </message>
    <message>
        <source>文件夹层级超过 %1 层，下载已停止</source>
        <translation>資料夾層級超過 %1 層，下載已停止</translation>
    </message>
    <message>
        <source>本地已有同名的符号链接：%1</source>
        <translation>本機已有同名的符號連結：%1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>已略過</translation>
    </message>
    <message>
        <source>无法完整读取远程文件夹 %1，下载已停止</source>
        <translation>無法完整讀取遠端資料夾 %1，下載已停止</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>连接被拒绝：%1</source>
        <translation>連線被拒絕：%1</translation>
    </message>
    <message>
        <source>找不到主机：%1</source>
        <translation>找不到主機：%1</translation>
    </message>
    <message>
        <source>连接超时：%1</source>
        <translation>連線逾時：%1</translation>
    </message>
    <message>
        <source>无法连接到 %1：%2</source>
        <translation>無法連線到 %1：%2</translation>
    </message>
    <message>
        <source>SSH握手失败：%1</source>
        <translation>SSH 交握失敗：%1</translation>
    </message>
    <message>
        <source>登录失败。服务器接受：%1；已尝试：%2</source>
        <translation>登入失敗。伺服器接受：%1；已嘗試：%2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>無</translation>
    </message>
    <message>
        <source>无法打开终端：%1</source>
        <translation>無法開啟終端機：%1</translation>
    </message>
    <message>
        <source>未设置密钥文件</source>
        <translation>未設定金鑰檔案</translation>
    </message>
    <message>
        <source>没有代理</source>
        <translation>沒有代理程式</translation>
    </message>
    <message>
        <source>密钥被拒绝</source>
        <translation>金鑰被拒絕</translation>
    </message>
    <message>
        <source>代理中没有密钥</source>
        <translation>代理程式中沒有金鑰</translation>
    </message>
    <message>
        <source>无法读取密钥文件</source>
        <translation>無法讀取金鑰檔案</translation>
    </message>
    <message>
        <source>需要密码短语</source>
        <translation>需要密碼片語</translation>
    </message>
    <message>
        <source>密码短语错误</source>
        <translation>密碼片語錯誤</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>回答被拒绝</source>
        <translation>回答被拒絕</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>没有保存密码</source>
        <translation>沒有儲存密碼</translation>
    </message>
    <message>
        <source>主机密钥已改变，连接未建立</source>
        <translation>主機金鑰已改變，未建立連線</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>主機金鑰未被接受</translation>
    </message>
    <message>
        <source>%1:%2 在 %3 秒内未完成 SSH 握手</source>
        <translation>%1:%2 未在 %3 秒內完成 SSH 交握</translation>
    </message>
    <message>
        <source>服务器已 %1 秒无应答</source>
        <translation>伺服器已 %1 秒無回應</translation>
    </message>
    <message>
        <source>跳板机 %1/%2：%3</source>
        <translation>跳板機 %1/%2：%3</translation>
    </message>
    <message>
        <source>%1：无法连接到下一跳 %2:%3（%4）</source>
        <translation>%1：無法連線到下一跳 %2:%3（%4）</translation>
    </message>
    <message>
        <source>目标主机：%1</source>
        <translation>目標主機：%1</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>选择日志文件保存路径</source>
        <translation>選擇日誌檔儲存路徑</translation>
    </message>
    <message>
        <source>日志文件 (*.log);;所有文件 (*)</source>
        <translation>日誌檔 (*.log);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>未选择日志文件，是否取消开启日志？</source>
        <translation>未選擇日誌檔，是否取消開啟日誌？</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>複製並貼上</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>清除緩衝區</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>清除螢幕</translation>
    </message>
    <message>
        <source>确认粘贴</source>
        <translation>確認貼上</translation>
    </message>
    <message>
        <source>要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？</source>
        <translation>要貼上的內容有 %1 行，每一行都會立即作為命令執行。是否傳送？</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>無相符項目</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>无法打开日志文件：%1
%2</source>
        <translation>無法開啟日誌檔案：%1
%2</translation>
    </message>
    <message>
        <source>广播接收中</source>
        <translation>廣播接收中</translation>
    </message>
    <message>
        <source>未接收广播</source>
        <translation>未接收廣播</translation>
    </message>
    <message>
        <source>点击后此终端不再接收广播输入</source>
        <translation>點擊後此終端不再接收廣播輸入</translation>
    </message>
    <message>
        <source>点击后此终端也接收广播输入</source>
        <translation>點擊後此終端也接收廣播輸入</translation>
    </message>
</context>
<context>
    <name>TunnelsDialog</name>
    <message>
        <source>类型</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>監聽</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>隧道 - %1</source>
        <translation>通道 - %1</translation>
    </message>
    <message>
        <source>此会话没有端口转发。可在会话设置中添加。</source>
        <translation>此工作階段沒有連接埠轉送。可在工作階段設定中新增。</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>本機</translation>
    </message>
    <message>
        <source>远程</source>
        <translation>遠端</translation>
    </message>
    <message>
        <source>服务器 %1</source>
        <translation>伺服器 %1</translation>
    </message>
    <message>
        <source>动态</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>正在监听</source>
        <translation>正在監聽</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>正在检查更新...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>发现新版本:</source>
        <translation>發現新版本:</translation>
    </message>
    <message>
        <source>更新时间:</source>
        <translation>更新時間:</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>✔ 发现新版本:</source>
        <translation>✔ 發現新版本:</translation>
    </message>
    <message>
        <source>🕒 更新时间:</source>
        <translation>🕒 更新時間:</translation>
    </message>
    <message>
        <source>—— 更新内容 ——</source>
        <translation>—— 更新內容 ——</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>目前已是最新版本</translation>
    </message>
    <message>
        <source>✔ 未检测到新版本</source>
        <translation>✔ 未偵測到新版本</translation>
    </message>
    <message>
        <source>✅ 下载完成: </source>
        <translation>✅ 下載完成: </translation>
    </message>
    <message>
        <source>更新下载完成</source>
        <translation>更新下載完成</translation>
    </message>
    <message>
        <source>更新包已下载完成，是否立即重启并安装？</source>
        <translation>更新套件已下載完成，是否立即重新啟動並安裝？</translation>
    </message>
    <message>
        <source>🔄 用户确认立即安装，正在重启更新...</source>
        <translation>🔄 使用者確認立即安裝，正在重新啟動更新...</translation>
    </message>
    <message>
        <source>⏸️ 用户选择暂不安装</source>
        <translation>⏸️ 使用者選擇暫不安裝</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>正在下載...</translation>
    </message>
    <message>
        <source>🚀 开始下载更新包...</source>
        <translation>🚀 開始下載更新套件...</translation>
    </message>
    <message>
        <source>开始检查更新...</source>
        <translation>開始檢查更新...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message>
        <source>%1% 已下载 (%2 / %3)</source>
        <translation>%1% 已下載 (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>❌ 无效的更新地址: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 無效的更新位址: %1，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>网络请求失败，重试中...</source>
        <translation>網路請求失敗，重試中...</translation>
    </message>
    <message>
        <source>❌ 网络错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 網路錯誤: %1，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>❌ 无效的JSON响应，请稍后再试或联系技术支持。</source>
        <translation>❌ 無效的 JSON 回應，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>❌ Manifest下载错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Manifest 下載錯誤: %1，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>❌ manifest JSON异常，请稍后再试或联系技术支持。</source>
        <translation>❌ manifest JSON 異常，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>没有适用于该平台的软件包: %1,请联系开发人员获取支持。</source>
        <translation>沒有適用於此平台的軟體套件: %1，請聯絡開發人員取得支援。</translation>
    </message>
    <message>
        <source>❌ Manifest路径为空，请稍后再试或联系技术支持。</source>
        <translation>❌ Manifest 路徑為空，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。</source>
        <translation>❌ 多次重試後檢查更新失敗，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>❌ 下载URL为空，请稍后再试或联系技术支持。</source>
        <translation>❌ 下載 URL 為空，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>❌ 无法写入文件，请检查文件权限或联系技术支持。</source>
        <translation>❌ 無法寫入檔案，請檢查檔案權限或聯絡技術支援。</translation>
    </message>
    <message>
        <source>开始下载更新包...</source>
        <translation>開始下載更新套件...</translation>
    </message>
    <message>
        <source>❌ 下载错误%1，请稍后再试或联系技术支持。</source>
        <translation>❌ 下載錯誤 %1，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>❌ HTTP错误：%1，请稍后再试或联系技术支持。</source>
        <translation>❌ HTTP 錯誤：%1，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。</source>
        <translation>Checksum 驗證失敗！預期：%1，實際：%2，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>✅ 下载更新文件成功！</source>
        <translation>✅ 下載更新檔案成功！</translation>
    </message>
    <message>
        <source>文件路径：%1</source>
        <translation>檔案路徑：%1</translation>
    </message>
    <message>
        <source>❌ 未找到更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 找不到更新程式: %1，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 無法啟動更新程式: %1，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。</source>
        <translation>❌ 更新套件沒有經過簽署的校驗值，已拒絕，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>❌ 更新地址必须使用 https: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 更新位址必須使用 https: %1，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 更新資訊沒有有效的簽章，已拒絕: %1，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>❌ 更新信息超过 %1 KB，已拒绝: %2，请稍后再试或联系技术支持。</source>
        <translation>❌ 更新資訊超過 %1 KB，已拒絕: %2，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>❌ 更新包超过 %1 字节，已停止下载，请稍后再试或联系技术支持。</source>
        <translation>❌ 更新套件超過 %1 位元組，已停止下載，請稍後再試或聯絡技術支援。</translation>
    </message>
    <message>
        <source>正在下载 %1 (%2)</source>
        <translation>正在下載 %1 (%2)</translation>
    </message>
    <message>
        <source>正在下载 %1% (%2/%3, %4)</source>
        <translation>正在下載 %1% (%2/%3, %4)</translation>
    </message>
</context>
<context>
    <name>configDialog</name>
    <message>
        <source>配置管理</source>
        <translation>設定管理</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>目前連線設定</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>預設連線設定</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>全域設定</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>連線名稱：</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>主機：</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>語言:</translation>
    </message>
    <message>
        <source>主题:</source>
        <translation>主題:</translation>
    </message>
    <message>
        <source>字体大小:</source>
        <translation>字型大小:</translation>
    </message>
    <message>
        <source>发送命令:</source>
        <translation>傳送命令:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>连接名称不能为空，请输入连接名称！</source>
        <translation>連線名稱不能為空，請輸入連線名稱！</translation>
    </message>
    <message>
        <source>关闭已连接的会话前询问</source>
        <translation>關閉已連線的工作階段前詢問</translation>
    </message>
    <message>
        <source>断线后自动重新连接</source>
        <translation>斷線後自動重新連線</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>保活间隔（秒）:</source>
        <translation>保活間隔（秒）:</translation>
    </message>
    <message>
        <source>选中即复制，鼠标中键粘贴</source>
        <translation>選取即複製，滑鼠中鍵貼上</translation>
    </message>
    <message>
        <source>字体:</source>
        <translation>字型:</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>登入方式：</translation>
    </message>
    <message>
        <source>同时传输的文件数:</source>
        <translation>同時傳輸的檔案數:</translation>
    </message>
    <message>
        <source>传输窗口“用编辑器打开”远程文件时运行的命令，例如 gedit {file}。{file} 代表本地副本，命令中没有 {file} 时副本加在末尾；含空格的部分用双引号括起来。留空则用 xdg-open。</source>
        <translation>傳輸視窗「用編輯器開啟」遠端檔案時執行的命令，例如 gedit {file}。{file} 代表本機副本，命令中沒有 {file} 時副本加在末尾；含空格的部分用雙引號括起來。留空則用 xdg-open。</translation>
    </message>
    <message>
        <source>编辑器命令:</source>
        <translation>編輯器命令:</translation>
    </message>
</context>
<context>
    <name>sftpDialog</name>
    <message>
        <source>本地路径</source>
        <translation>本機路徑</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>远程路径</source>
        <translation>遠端路徑</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>刷新远端文件</source>
        <translation>重新整理遠端檔案</translation>
    </message>
    <message>
        <source>刷新本地文件</source>
        <translation>重新整理本機檔案</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>本機檔案</translation>
    </message>
    <message>
        <source>SFTP连接失败：%1</source>
        <translation>SFTP 連線失敗：%1</translation>
    </message>
    <message>
        <source>已跳过不安全的远程文件名（%1）：%2</source>
        <translation>已略過不安全的遠端檔名（%1）：%2</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>切换本地目录：%1</source>
        <translation>切換本機目錄：%1</translation>
    </message>
    <message>
        <source>上传 %1 到 %2</source>
        <translation>上傳 %1 到 %2</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>切换远程目录：%1</source>
        <translation>切換遠端目錄：%1</translation>
    </message>
    <message>
        <source>下载: %1 -&gt; %2</source>
        <translation>下載: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>暂时不支持从外部拖拽远程文件，请双击要上传的文件或者是点击上传按钮</source>
        <translation>暫不支援從外部拖放遠端檔案，請按兩下要上傳的檔案或點選上傳按鈕</translation>
    </message>
    <message>
        <source>上传任务启动失败: %1</source>
        <translation>上傳工作啟動失敗: %1</translation>
    </message>
    <message>
        <source>传输队列</source>
        <translation>傳輸佇列</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>目的地址</source>
        <translation>目的位址</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>传输速度</source>
        <translation>傳輸速度</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>准备中</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>传输中</source>
        <translation>傳輸中</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>顯示隱藏檔案</translation>
    </message>
    <message>
        <source>已拒绝下载 %1：这个名称不能用作本地文件名</source>
        <translation>已拒絕下載 %1：這個名稱不能用作本機檔案名稱</translation>
    </message>
    <message>
        <source>传输失败：%1（%2）</source>
        <translation>傳輸失敗：%1（%2）</translation>
    </message>
    <message>
        <source>取消传输</source>
        <translation>取消傳輸</translation>
    </message>
    <message>
        <source>正在取消</source>
        <translation>正在取消</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <source>目标位置已有同名文件：
%1</source>
        <translation>目標位置已有同名檔案：
%1</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>覆蓋</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>全部应用</source>
        <translation>全部套用</translation>
    </message>
    <message>
        <source>传输尚未完成</source>
        <translation>傳輸尚未完成</translation>
    </message>
    <message>
        <source>还有 %1 个传输没有完成。关闭窗口会取消它们。</source>
        <translation>還有 %1 個傳輸沒有完成。關閉視窗會取消它們。</translation>
    </message>
    <message>
        <source>取消传输并关闭</source>
        <translation>取消傳輸並關閉</translation>
    </message>
    <message>
        <source>继续传输</source>
        <translation>繼續傳輸</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>远程文件夹 %1 未能完整列出，显示的条目不全</source>
        <translation>遠端資料夾 %1 未能完整列出，顯示的項目不全</translation>
    </message>
    <message>
        <source>未完成的传输</source>
        <translation>未完成的傳輸</translation>
    </message>
    <message>
        <source>上次有 %1 个传输没有完成。现在继续吗？</source>
        <translation>上次有 %1 個傳輸沒有完成。現在繼續嗎？</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>放棄</translation>
    </message>
    <message>
        <source>属性 - %1</source>
        <translation>內容 - %1</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>符号链接（指向%1）</source>
        <translation>符號連結（指向%1）</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>修改时间：</source>
        <translation>修改時間：</translation>
    </message>
    <message>
        <source>访问时间：</source>
        <translation>存取時間：</translation>
    </message>
    <message>
        <source>所有者：</source>
        <translation>擁有者：</translation>
    </message>
    <message>
        <source>组：</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>擁有者</translation>
    </message>
    <message>
        <source>组</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>其他人</source>
        <translation>其他人</translation>
    </message>
    <message>
        <source>八进制：</source>
        <translation>八進位：</translation>
    </message>
    <message>
        <source>符号链接</source>
        <translation>符號連結</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>已创建 %1</source>
        <translation>已建立 %1</translation>
    </message>
    <message>
        <source>无法创建 %1</source>
        <translation>無法建立 %1</translation>
    </message>
    <message>
        <source>已修改 %1 的权限</source>
        <translation>已修改 %1 的權限</translation>
    </message>
    <message>
        <source>服务器拒绝修改 %1 的权限</source>
        <translation>伺服器拒絕修改 %1 的權限</translation>
    </message>
    <message>
        <source>“%1”不能用作名称</source>
        <translation>「%1」不能用作名稱</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>清除已完成</source>
        <translation>清除已完成</translation>
    </message>
    <message>
        <source>已拒绝打开 %1：这个名称不能用作本地文件名</source>
        <translation>已拒絕開啟 %1：這個名稱不能用作本機檔案名稱</translation>
    </message>
    <message>
        <source>无法创建存放 %1 的临时文件夹</source>
        <translation>無法建立存放 %1 的暫存資料夾</translation>
    </message>
    <message>
        <source>正在打开 %1</source>
        <translation>正在開啟 %1</translation>
    </message>
    <message>
        <source>无法打开 %1：服务器上读不到这个文件</source>
        <translation>無法開啟 %1：伺服器上讀不到這個檔案</translation>
    </message>
    <message>
        <source>已上传 %1</source>
        <translation>已上傳 %1</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>本地副本已换成服务器上的 %1</source>
        <translation>本機副本已換成伺服器上的 %1</translation>
    </message>
    <message>
        <source>无法取回 %1：%2</source>
        <translation>無法取回 %1：%2</translation>
    </message>
    <message>
        <source>上传 %1 失败：%2</source>
        <translation>上傳 %1 失敗：%2</translation>
    </message>
    <message>
        <source>无法读取 %1 的本地副本</source>
        <translation>無法讀取 %1 的本機副本</translation>
    </message>
    <message>
        <source>远程文件已被修改</source>
        <translation>遠端檔案已被修改</translation>
    </message>
    <message>
        <source>服务器上的 %1 在打开之后被修改过。
要用编辑器保存的内容覆盖它吗？</source>
        <translation>伺服器上的 %1 在開啟之後被修改過。
要用編輯器儲存的內容覆蓋它嗎？</translation>
    </message>
    <message>
        <source>覆盖远程文件</source>
        <translation>覆蓋遠端檔案</translation>
    </message>
    <message>
        <source>保留远程文件</source>
        <translation>保留遠端檔案</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>没有上传 %1：服务器上的文件已被修改</source>
        <translation>沒有上傳 %1：伺服器上的檔案已被修改</translation>
    </message>
    <message>
        <source>无法启动编辑器：%1</source>
        <translation>無法啟動編輯器：%1</translation>
    </message>
    <message>
        <source>已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口</source>
        <translation>已用編輯器開啟 %1，每次儲存都會上傳，直到關閉這個視窗</translation>
    </message>
    <message>
        <source>用编辑器打开</source>
        <translation>用編輯器開啟</translation>
    </message>
    <message>
        <source>正在上传 %1 的最后一次保存，完成后关闭窗口</source>
        <translation>正在上傳 %1 的最後一次儲存，完成後關閉視窗</translation>
    </message>
    <message>
        <source>无法保留 %1 的本地副本</source>
        <translation>無法保留 %1 的本機副本</translation>
    </message>
    <message>
        <source>%1 的修改没有上传，已保存在 %2</source>
        <translation>%1 的修改沒有上傳，已儲存在 %2</translation>
    </message>
    <message>
        <source>修改没有上传</source>
        <translation>修改沒有上傳</translation>
    </message>
    <message>
        <source>编辑器中的这些修改没有上传到服务器，已保存在本机：
%1</source>
        <translation>編輯器中的這些修改沒有上傳到伺服器，已儲存在本機：
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>从编辑器保存到 %1</source>
        <translation>從編輯器儲存到 %1</translation>
    </message>
    <message>
        <source>编辑器中的副本换成服务器上的内容</source>
        <translation>編輯器中的副本換成伺服器上的內容</translation>
    </message>
</context>
<context>
    <name>sshInitDialog</name>
    <message>
        <source>例如：192.168.1.10</source>
        <translation>例如：192.168.1.10</translation>
    </message>
    <message>
        <source>默认 22</source>
        <translation>預設 22</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>主機：</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>主机和用户名不能为空！</source>
        <translation>主機和使用者名稱不能為空！</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>登入方式：</translation>
    </message>
    <message>
        <source>登录成功后保存为会话</source>
        <translation>登入成功後儲存為工作階段</translation>
    </message>
    <message>
        <source>跳板机与端口转发</source>
        <translation>跳板機與連接埠轉送</translation>
    </message>
</context>
</TS>
