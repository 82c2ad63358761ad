<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 VelmoShell</source>
        <translation>VelmoShell について</translation>
    </message>
    <message>
        <source>安全的终端连接管理软件</source>
        <translation>安全な端末接続管理ソフトウェア</translation>
    </message>
    <message>
        <source>用户许可协议</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>开源组件声明</source>
        <translation>オープンソースライセンス表記</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>版本: %1</source>
        <translation>バージョン: %1</translation>
    </message>
</context>
<context>
    <name>BackupPassphraseDialog</name>
    <message>
        <source>备份口令</source>
        <translation>バックアップのパスフレーズ</translation>
    </message>
    <message>
        <source>备份中的会话密码、密钥密码短语和密钥文件路径将由这个口令保护。在任何电脑上，只有知道口令才能导入它们。</source>
        <translation>バックアップ内のセッションのパスワード、鍵のパスフレーズ、鍵ファイルのパスはこのパスフレーズで保護されます。どのコンピューターでも、パスフレーズを知っている場合にのみインポートできます。</translation>
    </message>
    <message>
        <source>这个备份中的会话密码、密钥密码短语和密钥文件路径受口令保护。请输入导出时设置的口令。</source>
        <translation>このバックアップ内のセッションのパスワード、鍵のパスフレーズ、鍵ファイルのパスはパスフレーズで保護されています。エクスポート時に設定したパスフレーズを入力してください。</translation>
    </message>
    <message>
        <source>口令：</source>
        <translation>パスフレーズ:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>もう一度入力:</translation>
    </message>
    <message>
        <source>导出时不含已保存的密码</source>
        <translation>保存したパスワードを含めずにエクスポート</translation>
    </message>
    <message>
        <source>导入时不含已保存的密码</source>
        <translation>保存したパスワードを含めずにインポート</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>口令不能为空。</source>
        <translation>パスフレーズを空にすることはできません。</translation>
    </message>
    <message>
        <source>两次输入的口令不一致。</source>
        <translation>入力した 2 つのパスフレーズが一致しません。</translation>
    </message>
    <message>
        <source>备份口令不正确，未导入任何内容。</source>
        <translation>バックアップのパスフレーズが正しくありません。何もインポートされていません。</translation>
    </message>
    <message>
        <source>备份中受保护的部分已损坏，未导入任何内容。</source>
        <translation>バックアップの保護された部分が破損しています。何もインポートされていません。</translation>
    </message>
    <message>
        <source>这个备份是旧格式，备份文件本身就能解开其中保存的密码，不宜继续保存。导入已完成；请删除这个文件，需要时重新导出一份受口令保护的备份。</source>
        <translation>このバックアップは旧形式で、ファイルだけで保存されたパスワードを復元できるため、保管し続けるのは安全ではありません。インポートは完了しました。このファイルを削除し、必要なときはパスフレーズで保護されたバックアップを新たにエクスポートしてください。</translation>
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
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>言語:</translation>
    </message>
</context>
<context>
    <name>ConfigManager</name>
    <message>
        <source>导出配置</source>
        <translation>設定のエクスポート</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>設定のインポート</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>是否覆盖当前配置？</source>
        <translation>現在の設定を上書きしますか？</translation>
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
        <translation>アドレスは既に使用されています</translation>
    </message>
    <message>
        <source>无法使用该地址</source>
        <translation>要求されたアドレスを割り当てられません</translation>
    </message>
    <message>
        <source>权限不足</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>接続が拒否されました</translation>
    </message>
    <message>
        <source>连接被对方重置</source>
        <translation>接続が相手側によりリセットされました</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>网络不可达</source>
        <translation>ネットワークに到達できません</translation>
    </message>
    <message>
        <source>主机不可达</source>
        <translation>ホストに到達できません</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>ファイルまたはディレクトリがありません</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>ディレクトリです</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>ディスクの空き容量が不足しています</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>找不到该主机名</source>
        <translation>ホスト名が見つかりません</translation>
    </message>
    <message>
        <source>暂时无法解析主机名</source>
        <translation>ホスト名を一時的に解決できません</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>SSH登录</source>
        <translation>SSH ログイン</translation>
    </message>
    <message>
        <source>%1 的密码：</source>
        <translation>%1 のパスワード:</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>パスワードが違います。もう一度入力してください。</translation>
    </message>
    <message>
        <source>密钥 %1 的密码短语：</source>
        <translation>鍵 %1 のパスフレーズ:</translation>
    </message>
    <message>
        <source>密码短语错误，请重新输入。</source>
        <translation>パスフレーズが違います。もう一度入力してください。</translation>
    </message>
    <message>
        <source>回答未被接受，请重新输入。</source>
        <translation>回答が受け入れられませんでした。もう一度入力してください。</translation>
    </message>
    <message>
        <source>保存密码短语</source>
        <translation>パスフレーズを保存</translation>
    </message>
    <message>
        <source>保存密码</source>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>发送命令至当前窗口</source>
        <translation>現在のウィンドウにコマンドを送信</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>SSH指纹验证</source>
        <translation>SSH フィンガープリントの確認</translation>
    </message>
    <message>
        <source>警告：%1 的主机密钥已改变！</source>
        <translation>警告: %1 のホストキーが変更されています！</translation>
    </message>
    <message>
        <source>未知的地址: %1</source>
        <translation>不明なホスト: %1</translation>
    </message>
    <message>
        <source>指纹:%1</source>
        <translation>フィンガープリント: %1</translation>
    </message>
    <message>
        <source>接受一次</source>
        <translation>今回のみ許可</translation>
    </message>
    <message>
        <source>信任并保存</source>
        <translation>信頼して保存</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>新建连接(&amp;N)</source>
        <translation>新規接続(&amp;N)</translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation>新規接続</translation>
    </message>
    <message>
        <source>创建一个新的连接.</source>
        <translation>新しい接続を作成します。</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>設定のエクスポート</translation>
    </message>
    <message>
        <source>导出已有的连接和配置.</source>
        <translation>保存済みの接続と設定をエクスポートします。</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>設定のインポート</translation>
    </message>
    <message>
        <source>导入配置至VelmoShell.</source>
        <translation>設定を VelmoShell にインポートします。</translation>
    </message>
    <message>
        <source>日志留存</source>
        <translation>ログの保存</translation>
    </message>
    <message>
        <source>留存后续终端输入和输出.</source>
        <translation>以降の端末の入出力を記録します。</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>退出Velmoconsole应用程序.</source>
        <translation>VelmoShell アプリケーションを終了します。</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>拷贝已选择的文本.</source>
        <translation>選択したテキストをコピーします。</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>粘贴已选择的文本到光标处.</source>
        <translation>選択したテキストをカーソル位置に貼り付けます。</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>コピーして貼り付け</translation>
    </message>
    <message>
        <source>拷贝已选择的文本并粘贴到光标.</source>
        <translation>選択したテキストをコピーしてカーソル位置に貼り付けます。</translation>
    </message>
    <message>
        <source>全选/取消全选</source>
        <translation>すべて選択/選択解除</translation>
    </message>
    <message>
        <source>选择当前窗口所有文本或者取消选择当前窗口所有文本.</source>
        <translation>現在のウィンドウのテキストをすべて選択するか、選択を解除します。</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>バッファをクリア</translation>
    </message>
    <message>
        <source>清空缓冲区内容.</source>
        <translation>バッファの内容をクリアします。</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>画面をクリア</translation>
    </message>
    <message>
        <source>清空屏幕显示内容.</source>
        <translation>画面の表示内容をクリアします。</translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation>メニューバー</translation>
    </message>
    <message>
        <source>控制菜单栏是否显示.</source>
        <translation>メニューバーの表示/非表示を切り替えます。</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>控制工具栏是否显示.</source>
        <translation>ツールバーの表示/非表示を切り替えます。</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>接続管理</translation>
    </message>
    <message>
        <source>进行连接管理.</source>
        <translation>接続を管理します。</translation>
    </message>
    <message>
        <source>命令窗口</source>
        <translation>コマンドウィンドウ</translation>
    </message>
    <message>
        <source>控制命令窗口是否显示.</source>
        <translation>コマンドウィンドウの表示/非表示を切り替えます。</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>現在の接続設定</translation>
    </message>
    <message>
        <source>修改当前连接配置.</source>
        <translation>現在の接続設定を変更します。</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>既定の接続設定</translation>
    </message>
    <message>
        <source>修改默认连接配置.</source>
        <translation>既定の接続設定を変更します。</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>全体設定</translation>
    </message>
    <message>
        <source>修改全局配置.</source>
        <translation>全体設定を変更します。</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>控制标签是否展示.</source>
        <translation>タブの表示/非表示を切り替えます。</translation>
    </message>
    <message>
        <source>垂直平铺</source>
        <translation>垂直に並べる</translation>
    </message>
    <message>
        <source>配置连接窗口为垂直平铺.</source>
        <translation>接続ウィンドウを垂直に並べます。</translation>
    </message>
    <message>
        <source>水平平铺</source>
        <translation>水平に並べる</translation>
    </message>
    <message>
        <source>配置连接窗口为水平平铺.</source>
        <translation>接続ウィンドウを水平に並べます。</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>ヘルプドキュメント</translation>
    </message>
    <message>
        <source>程序帮助说明文档.</source>
        <translation>プログラムのヘルプドキュメントです。</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>检查软件更新.</source>
        <translation>ソフトウェアの更新を確認します。</translation>
    </message>
    <message>
        <source>关于维尔莫终端</source>
        <translation>VelmoShell について</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>ファイルのアップロード</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>接続が切断されました</translation>
    </message>
    <message>
        <source>服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。
新指纹: %1</source>
        <translation>サーバーから送られた鍵が保存済みのフィンガープリントと一致しません。この接続が傍受されている可能性があります。
新しいフィンガープリント: %1</translation>
    </message>
    <message>
        <source>正在连接 %1@%2:%3 ...</source>
        <translation>%1@%2:%3 に接続しています ...</translation>
    </message>
    <message>
        <source>启动更新程序...</source>
        <translation>アップデーターを起動しています...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Terminal未打开，无法操作日志！</source>
        <translation>ターミナルが開いていないため、ログを操作できません！</translation>
    </message>
    <message>
        <source>连接异常，无法操作日志！</source>
        <translation>接続に異常があるため、ログを操作できません！</translation>
    </message>
    <message>
        <source>Terminal未打开，无法打开对应sftp窗口！</source>
        <translation>ターミナルが開いていないため、対応する SFTP ウィンドウを開けません！</translation>
    </message>
    <message>
        <source>连接异常，无法打开对应sftp窗口！</source>
        <translation>接続に異常があるため、対応する SFTP ウィンドウを開けません！</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即前往更新？</source>
        <translation>新しいバージョンが見つかりました。今すぐ更新しますか？</translation>
    </message>
    <message>
        <source>去更新</source>
        <translation>更新する</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>閉じる確認</translation>
    </message>
    <message>
        <source>仍有 %1 个会话处于连接状态，确定要退出吗？</source>
        <translation>%1 個のセッションがまだ接続中です。終了しますか？</translation>
    </message>
    <message>
        <source>此会话仍处于连接状态，确定要关闭吗？</source>
        <translation>このセッションはまだ接続中です。閉じますか？</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>不再询问</source>
        <translation>今後確認しない</translation>
    </message>
    <message>
        <source>%1 秒后自动重新连接，按 Enter 键立即重新连接</source>
        <translation>%1 秒後に自動的に再接続します。今すぐ再接続するには Enter キーを押してください</translation>
    </message>
    <message>
        <source>按 Enter 键重新连接</source>
        <translation>再接続するには Enter キーを押してください</translation>
    </message>
    <message>
        <source>维尔莫终端</source>
        <translation>Velmo ターミナル</translation>
    </message>
    <message>
        <source>双击左侧的会话即可连接，或者：</source>
        <translation>左のセッションをダブルクリックして接続するか、次を選択します：</translation>
    </message>
    <message>
        <source>配置已导入：%1 个会话，%2 个文件夹。</source>
        <translation>設定をインポートしました: セッション %1 件、フォルダー %2 件。</translation>
    </message>
    <message>
        <source>隧道...</source>
        <translation>トンネル...</translation>
    </message>
    <message>
        <source>当前连接的端口转发及其状态</source>
        <translation>現在の接続のポート転送とその状態</translation>
    </message>
    <message>
        <source>隧道</source>
        <translation>トンネル</translation>
    </message>
    <message>
        <source>请先打开一个连接。</source>
        <translation>まず接続を開いてください。</translation>
    </message>
    <message>
        <source>广播输入：%1 个终端接收</source>
        <translation>入力のブロードキャスト: %1 個の端末が受信中</translation>
    </message>
    <message>
        <source>停止广播</source>
        <translation>ブロードキャストを停止</translation>
    </message>
    <message>
        <source>“%1”已断开，不再接收广播</source>
        <translation>「%1」は切断されたため、ブロードキャストを受信しなくなりました</translation>
    </message>
    <message>
        <source>本地终端</source>
        <translation>ローカル端末</translation>
    </message>
    <message>
        <source>在本机打开一个登录 shell.</source>
        <translation>このコンピューターでログインシェルを開きます。</translation>
    </message>
    <message>
        <source>广播输入</source>
        <translation>入力をブロードキャスト</translation>
    </message>
    <message>
        <source>广播输入 (Ctrl+Shift+B)</source>
        <translation>入力をブロードキャスト (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>在一个终端中输入的内容同时发送到所有接收广播的终端.</source>
        <translation>1 つの端末に入力した内容を、受信中のすべての端末へ同時に送ります。</translation>
    </message>
    <message>
        <source>本地终端没有文件传输窗口。</source>
        <translation>ローカル端末にはファイル転送ウィンドウがありません。</translation>
    </message>
    <message>
        <source>无法启动 shell %1：%2</source>
        <translation>シェル %1 を起動できません: %2</translation>
    </message>
    <message>
        <source>shell 以状态 %1 退出</source>
        <translation>シェルはステータス %1 で終了しました</translation>
    </message>
    <message>
        <source>本地 shell 已退出</source>
        <translation>ローカルシェルが終了しました</translation>
    </message>
    <message>
        <source>按 Enter 键重新启动 shell</source>
        <translation>Enter キーでシェルを再起動します</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>保存したコマンド</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>%1 個のセッションを保存できませんでした: %2</translation>
    </message>
    <message>
        <source>锁定已保存的密码</source>
        <translation>保存したパスワードをロック</translation>
    </message>
    <message>
        <source>从内存中清除主密钥，下次需要时再询问.</source>
        <translation>マスターキーをメモリから消去し、次に必要になったときに改めて尋ねます.</translation>
    </message>
    <message>
        <source>主密码…</source>
        <translation>マスターパスワード…</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>マスターパスワード</translation>
    </message>
    <message>
        <source>设置或更改保护已保存密码的主密码.</source>
        <translation>保存したパスワードを保護するマスターパスワードを設定または変更します.</translation>
    </message>
    <message>
        <source>本地终端没有隧道。</source>
        <translation>ローカル端末にはトンネルがありません。</translation>
    </message>
</context>
<context>
    <name>MasterKeyDialog</name>
    <message>
        <source>主密码保护已保存的会话密码、密钥密码短语和密钥文件路径。请输入主密码以使用它们。</source>
        <translation>マスターパスワードは、保存したセッションのパスワード、鍵のパスフレーズ、鍵ファイルのパスを保護します。使用するにはマスターパスワードを入力してください。</translation>
    </message>
    <message>
        <source>没有可用的桌面密钥环。请设置一个主密码来保护已保存的会话密码、密钥密码短语和密钥文件路径。每次启动时会询问一次。</source>
        <translation>利用できるデスクトップのキーリングがありません。保存したセッションのパスワード、鍵のパスフレーズ、鍵ファイルのパスを保護するマスターパスワードを設定してください。起動するたびに一度尋ねます。</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将移出设置文件。没有可用的桌面密钥环，请设置一个主密码来保护它。每次启动时会询问一次。</source>
        <translation>保存したパスワードを保護するマスターキーを設定ファイルから移します。利用できるデスクトップのキーリングがないため、保護するマスターパスワードを設定してください。起動するたびに一度尋ねます。</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将不再保存在桌面密钥环中，而由主密码保护。每次启动时会询问一次。</source>
        <translation>保存したパスワードを保護するマスターキーは、デスクトップのキーリングではなくマスターパスワードで保護されるようになります。起動するたびに一度尋ねます。</translation>
    </message>
    <message>
        <source>请输入当前主密码和新主密码。会话文件不会改动。</source>
        <translation>現在のマスターパスワードと新しいマスターパスワードを入力してください。セッションファイルは変更されません。</translation>
    </message>
    <message>
        <source>请设置新的主密码。之前保存的密码已无法恢复。</source>
        <translation>新しいマスターパスワードを設定してください。以前に保存したパスワードは復元できません。</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>マスターパスワード</translation>
    </message>
    <message>
        <source>主密码：</source>
        <translation>マスターパスワード:</translation>
    </message>
    <message>
        <source>当前主密码：</source>
        <translation>現在のマスターパスワード:</translation>
    </message>
    <message>
        <source>新主密码：</source>
        <translation>新しいマスターパスワード:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>もう一度入力:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>忘记主密码…</source>
        <translation>マスターパスワードを忘れた…</translation>
    </message>
    <message>
        <source>主密码不能为空。</source>
        <translation>マスターパスワードを空にすることはできません。</translation>
    </message>
    <message>
        <source>两次输入的主密码不一致。</source>
        <translation>入力した 2 つのマスターパスワードが一致しません。</translation>
    </message>
    <message>
        <source>没有主密码就无法打开已保存的会话密码、密钥密码短语和密钥文件路径，它们将会丢失；会话本身会保留。

要设置新的主密码并从头开始吗？</source>
        <translation>マスターパスワードがないと、保存したセッションのパスワード、鍵のパスフレーズ、鍵ファイルのパスは開けず、失われます。セッション自体は残ります。

新しいマスターパスワードを設定して最初からやり直しますか？</translation>
    </message>
    <message>
        <source>主密码不正确。</source>
        <translation>マスターパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：它可能已被锁定，也可能已丢失这个主密钥。若已锁定，请解锁后重新启动本程序。

若已丢失，已保存的会话密码、密钥密码短语和密钥文件路径无法恢复，会话本身会保留。要用新的主密钥从头开始吗？</source>
        <translation>デスクトップのキーリングが、保存したパスワードを保護するマスターキーを渡しませんでした。ロックされているか、このキーを失っている可能性があります。ロックされている場合は、ロックを解除してからこのプログラムを再起動してください。

失われている場合、保存したセッションのパスワード、鍵のパスフレーズ、鍵ファイルのパスは復元できません。セッション自体は残ります。新しいマスターキーで最初からやり直しますか？</translation>
    </message>
    <message>
        <source>无法保存保护密码的主密钥：%1
本次运行中不会保存新的密码。</source>
        <translation>パスワードを保護するマスターキーを保存できませんでした: %1
今回の実行中は新しいパスワードを保存しません。</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：%1
本次运行中已保存的密码不可用，会话本身不受影响。</source>
        <translation>デスクトップのキーリングが、保存したパスワードを保護するマスターキーを渡しませんでした: %1
今回の実行中は保存したパスワードを使用できません。セッション自体には影響ありません。</translation>
    </message>
    <message>
        <source>无法把主密钥移出设置文件：%1
主密钥仍留在原处，已保存的密码照常可用。下次启动时会再试一次。</source>
        <translation>マスターキーを設定ファイルから移せませんでした: %1
マスターキーは元の場所に残り、保存したパスワードはこれまでどおり使用できます。次回の起動時にもう一度試します。</translation>
    </message>
    <message>
        <source>保存主密钥的文件已损坏：%1
已保存的密码本次不可用，文件未被改动。</source>
        <translation>マスターキーを保存しているファイルが破損しています: %1
今回は保存したパスワードを使用できません。ファイルは変更していません。</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>PortForwarder</name>
    <message>
        <source>无法监听 %1:%2：%3</source>
        <translation>%1:%2 で待ち受けできません：%3</translation>
    </message>
    <message>
        <source>服务器拒绝在 %1:%2 监听（可能禁用了端口转发）</source>
        <translation>サーバーが %1:%2 での待ち受けを拒否しました（ポート転送が無効の可能性があります）</translation>
    </message>
    <message>
        <source>服务器无法在 %1:%2 监听：%3</source>
        <translation>サーバーは %1:%2 で待ち受けできません：%3</translation>
    </message>
    <message>
        <source>无法连接到 %1:%2：%3</source>
        <translation>%1:%2 に接続できません：%3</translation>
    </message>
    <message>
        <source>SOCKS 请求无效：%1</source>
        <translation>無効な SOCKS 要求：%1</translation>
    </message>
    <message>
        <source>服务器无法连接到 %1:%2：%3</source>
        <translation>サーバーは %1:%2 に接続できません：%3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Unable to load document.</source>
        <translation>ドキュメントを読み込めません。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SavedCommandsPanel</name>
    <message>
        <source>新建</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>发送到当前终端</source>
        <translation>現在の端末に送信</translation>
    </message>
    <message>
        <source>发送到广播终端</source>
        <translation>ブロードキャスト端末に送信</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>保存したコマンド</translation>
    </message>
    <message>
        <source>用 {{名称}} 标出发送前要填写的部分，例如 tail -n 100 {{文件}}</source>
        <translation>送信前に入力する部分を {{名前}} で示します。例: tail -n 100 {{ファイル}}</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>名称和命令都不能为空。</source>
        <translation>名前とコマンドは空にできません。</translation>
    </message>
    <message>
        <source>发送前请填写：</source>
        <translation>送信前に入力してください:</translation>
    </message>
    <message>
        <source>还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。</source>
        <translation>保存したコマンドはまだありません。「新規」でよく使うコマンドを保存し、ダブルクリックするとターミナルに送信できます。</translation>
    </message>
</context>
<context>
    <name>SessionAuthFields</name>
    <message>
        <source>自动（代理、密钥、密码）</source>
        <translation>自動（エージェント、鍵、パスワード）</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>密钥文件</source>
        <translation>鍵ファイル</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>选择私钥文件</source>
        <translation>秘密鍵ファイルを選択</translation>
    </message>
    <message>
        <source>私钥文件路径</source>
        <translation>秘密鍵ファイルのパス</translation>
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
        <translation>セッションを削除しますか？</translation>
    </message>
    <message>
        <source>重命名文件夹</source>
        <translation>フォルダー名の変更</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>删除此文件夹和所有内部会话？</source>
        <translation>このフォルダーと中のすべてのセッションを削除しますか？</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>接続管理</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>删除文件夹</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>新しいセッション</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>从 ~/.ssh/config 导入</source>
        <translation>~/.ssh/config からインポート</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>已从 ~/.ssh/config 导入 %1 个会话到文件夹 %2。</source>
        <translation>~/.ssh/config から %1 個のセッションをフォルダー %2 にインポートしました。</translation>
    </message>
    <message>
        <source>无法移动</source>
        <translation>移動できません</translation>
    </message>
    <message>
        <source>目标位置已有同名项目，或文件无法移动，以下项目留在原处：
%1</source>
        <translation>移動先に同じ名前の項目があるか、ファイルを移動できませんでした。次の項目は元の場所に残ります：
%1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>此文件夹中已有名为 %1 的会话。</source>
        <translation>このフォルダーには %1 という名前のセッションが既にあります。</translation>
    </message>
    <message>
        <source>会话名称“%1”太长（最多 %2 字节），会话未保存。</source>
        <translation>セッション名「%1」が長すぎます（最大 %2 バイト）。セッションは保存されませんでした。</translation>
    </message>
    <message>
        <source>无法保存会话“%1”。</source>
        <translation>セッション「%1」を保存できませんでした。</translation>
    </message>
    <message>
        <source>正在从 ~/.ssh/config 导入会话…</source>
        <translation>~/.ssh/config からセッションをインポートしています…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>%1 個のセッションを保存できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>SessionTunnelFields</name>
    <message>
        <source>跳板机：</source>
        <translation>踏み台：</translation>
    </message>
    <message>
        <source>会话名称或 用户@主机:端口，多个按顺序用逗号分隔</source>
        <translation>セッション名または ユーザー@ホスト:ポート、複数は順にカンマ区切り</translation>
    </message>
    <message>
        <source>端口转发：</source>
        <translation>ポート転送：</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>监听地址</source>
        <translation>待ち受けアドレス</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>待ち受けポート</translation>
    </message>
    <message>
        <source>目标主机</source>
        <translation>転送先ホスト</translation>
    </message>
    <message>
        <source>目标端口</source>
        <translation>転送先ポート</translation>
    </message>
    <message>
        <source>添加转发</source>
        <translation>転送を追加</translation>
    </message>
    <message>
        <source>删除转发</source>
        <translation>転送を削除</translation>
    </message>
    <message>
        <source>X11 转发（远程图形程序显示在本机）</source>
        <translation>X11 転送（リモートのグラフィカルなプログラムをこのマシンに表示）</translation>
    </message>
    <message>
        <source>只转发端口，不打开终端</source>
        <translation>ポート転送のみ、ターミナルを開かない</translation>
    </message>
    <message>
        <source>端口转发</source>
        <translation>ポート転送</translation>
    </message>
    <message>
        <source>第 %1 行的端口转发不完整或端口无效。</source>
        <translation>%1 行目のポート転送が不完全か、ポートが無効です。</translation>
    </message>
    <message>
        <source>转发 %1 将在 %2 上监听，其他计算机也可能通过它连接。仍要这样设置吗？</source>
        <translation>転送 %1 は %2 で待ち受けるため、他のコンピューターからも接続できる可能性があります。このまま設定しますか？</translation>
    </message>
    <message>
        <source>本地 (-L)</source>
        <translation>ローカル (-L)</translation>
    </message>
    <message>
        <source>远程 (-R)</source>
        <translation>リモート (-R)</translation>
    </message>
    <message>
        <source>动态 SOCKS (-D)</source>
        <translation>動的 SOCKS (-D)</translation>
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
        <translation>接続: %1</translation>
    </message>
</context>
<context>
    <name>SftpWorker</name>
    <message>
        <source>无法连接到 %1:%2</source>
        <translation>%1:%2 に接続できません</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>ホストキーが受け入れられませんでした</translation>
    </message>
    <message>
        <source>SFTP连接无效</source>
        <translation>SFTP 接続が無効です</translation>
    </message>
    <message>
        <source>本地文件不存在</source>
        <translation>ローカルファイルが存在しません</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>アップロードに失敗しました</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>本地目录不存在</source>
        <translation>ローカルディレクトリが存在しません</translation>
    </message>
    <message>
        <source>文件夹上传失败</source>
        <translation>フォルダーのアップロードに失敗しました</translation>
    </message>
    <message>
        <source>无法创建本地目录</source>
        <translation>ローカルディレクトリを作成できません</translation>
    </message>
    <message>
        <source>文件夹下载失败</source>
        <translation>フォルダーのダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>上传 %1</source>
        <translation>アップロード %1</translation>
    </message>
    <message>
        <source>下载 %1</source>
        <translation>ダウンロード %1</translation>
    </message>
    <message>
        <source>上传目录 %1</source>
        <translation>フォルダーのアップロード %1</translation>
    </message>
    <message>
        <source>下载文件夹 %1</source>
        <translation>フォルダーのダウンロード %1</translation>
    </message>
    <message>
        <source>文件夹中的条目超过 %1 个，下载已停止</source>
        <translation>フォルダー内の項目が %1 個を超えたため、ダウンロードを中止しました</translation>
    </message>
    <message>
        <source>文件夹层级超过 %1 层，下载已停止</source>
        <translation>フォルダーの階層が %1 段を超えたため、ダウンロードを中止しました</translation>
    </message>
    <message>
        <source>本地已有同名的符号链接：%1</source>
        <translation>ローカルに同じ名前のシンボリックリンクがあります: %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>スキップ済み</translation>
    </message>
    <message>
        <source>无法完整读取远程文件夹 %1，下载已停止</source>
        <translation>リモートフォルダー %1 をすべて読み取れなかったため、ダウンロードを停止しました</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>连接被拒绝：%1</source>
        <translation>接続が拒否されました: %1</translation>
    </message>
    <message>
        <source>找不到主机：%1</source>
        <translation>ホストが見つかりません: %1</translation>
    </message>
    <message>
        <source>连接超时：%1</source>
        <translation>接続がタイムアウトしました: %1</translation>
    </message>
    <message>
        <source>无法连接到 %1：%2</source>
        <translation>%1 に接続できません: %2</translation>
    </message>
    <message>
        <source>SSH握手失败：%1</source>
        <translation>SSH ハンドシェイクに失敗しました: %1</translation>
    </message>
    <message>
        <source>登录失败。服务器接受：%1；已尝试：%2</source>
        <translation>ログインに失敗しました。サーバーが受け付ける方式: %1、試した方式: %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>无法打开终端：%1</source>
        <translation>端末を開けません: %1</translation>
    </message>
    <message>
        <source>未设置密钥文件</source>
        <translation>鍵ファイルが設定されていません</translation>
    </message>
    <message>
        <source>没有代理</source>
        <translation>エージェントなし</translation>
    </message>
    <message>
        <source>密钥被拒绝</source>
        <translation>鍵が拒否されました</translation>
    </message>
    <message>
        <source>代理中没有密钥</source>
        <translation>エージェントに鍵がありません</translation>
    </message>
    <message>
        <source>无法读取密钥文件</source>
        <translation>鍵ファイルを読み込めません</translation>
    </message>
    <message>
        <source>需要密码短语</source>
        <translation>パスフレーズが必要です</translation>
    </message>
    <message>
        <source>密码短语错误</source>
        <translation>パスフレーズが違います</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>キャンセルされました</translation>
    </message>
    <message>
        <source>回答被拒绝</source>
        <translation>回答が拒否されました</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>パスワードが拒否されました</translation>
    </message>
    <message>
        <source>没有保存密码</source>
        <translation>パスワードが保存されていません</translation>
    </message>
    <message>
        <source>主机密钥已改变，连接未建立</source>
        <translation>ホスト鍵が変更されたため、接続しませんでした</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>ホスト鍵が受け入れられませんでした</translation>
    </message>
    <message>
        <source>%1:%2 在 %3 秒内未完成 SSH 握手</source>
        <translation>%1:%2 が %3 秒以内に SSH ハンドシェイクを完了しませんでした</translation>
    </message>
    <message>
        <source>服务器已 %1 秒无应答</source>
        <translation>サーバーから %1 秒間応答がありません</translation>
    </message>
    <message>
        <source>跳板机 %1/%2：%3</source>
        <translation>踏み台 %1/%2：%3</translation>
    </message>
    <message>
        <source>%1：无法连接到下一跳 %2:%3（%4）</source>
        <translation>%1：次のホップ %2:%3 に接続できません（%4）</translation>
    </message>
    <message>
        <source>目标主机：%1</source>
        <translation>接続先ホスト：%1</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>选择日志文件保存路径</source>
        <translation>ログファイルの保存先を選択</translation>
    </message>
    <message>
        <source>日志文件 (*.log);;所有文件 (*)</source>
        <translation>ログファイル (*.log);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>未选择日志文件，是否取消开启日志？</source>
        <translation>ログファイルが選択されていません。ログの開始を取り消しますか？</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>コピーして貼り付け</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>バッファをクリア</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>画面をクリア</translation>
    </message>
    <message>
        <source>确认粘贴</source>
        <translation>貼り付けの確認</translation>
    </message>
    <message>
        <source>要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？</source>
        <translation>貼り付ける内容は %1 行あり、各行はすぐにコマンドとして実行されます。送信しますか？</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>无法打开日志文件：%1
%2</source>
        <translation>ログファイルを開けません：%1
%2</translation>
    </message>
    <message>
        <source>广播接收中</source>
        <translation>ブロードキャスト受信中</translation>
    </message>
    <message>
        <source>未接收广播</source>
        <translation>ブロードキャスト未受信</translation>
    </message>
    <message>
        <source>点击后此终端不再接收广播输入</source>
        <translation>クリックすると、この端末はブロードキャスト入力を受信しなくなります</translation>
    </message>
    <message>
        <source>点击后此终端也接收广播输入</source>
        <translation>クリックすると、この端末もブロードキャスト入力を受信します</translation>
    </message>
</context>
<context>
    <name>TunnelsDialog</name>
    <message>
        <source>类型</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>待ち受け</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>転送先</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>隧道 - %1</source>
        <translation>トンネル - %1</translation>
    </message>
    <message>
        <source>此会话没有端口转发。可在会话设置中添加。</source>
        <translation>このセッションにはポート転送がありません。セッション設定で追加できます。</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>远程</source>
        <translation>リモート</translation>
    </message>
    <message>
        <source>服务器 %1</source>
        <translation>サーバー %1</translation>
    </message>
    <message>
        <source>动态</source>
        <translation>動的</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>正在监听</source>
        <translation>待ち受け中</translation>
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
        <translation>更新を確認しています...</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>发现新版本:</source>
        <translation>新しいバージョン:</translation>
    </message>
    <message>
        <source>更新时间:</source>
        <translation>更新日時:</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>✔ 发现新版本:</source>
        <translation>✔ 新しいバージョン:</translation>
    </message>
    <message>
        <source>🕒 更新时间:</source>
        <translation>🕒 更新日時:</translation>
    </message>
    <message>
        <source>—— 更新内容 ——</source>
        <translation>—— 更新内容 ——</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>最新バージョンを使用しています</translation>
    </message>
    <message>
        <source>✔ 未检测到新版本</source>
        <translation>✔ 新しいバージョンはありません</translation>
    </message>
    <message>
        <source>✅ 下载完成: </source>
        <translation>✅ ダウンロード完了: </translation>
    </message>
    <message>
        <source>更新下载完成</source>
        <translation>更新のダウンロード完了</translation>
    </message>
    <message>
        <source>更新包已下载完成，是否立即重启并安装？</source>
        <translation>更新パッケージのダウンロードが完了しました。今すぐ再起動してインストールしますか？</translation>
    </message>
    <message>
        <source>🔄 用户确认立即安装，正在重启更新...</source>
        <translation>🔄 インストールが確認されました。再起動して更新しています...</translation>
    </message>
    <message>
        <source>⏸️ 用户选择暂不安装</source>
        <translation>⏸️ インストールを延期しました</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>🚀 开始下载更新包...</source>
        <translation>🚀 更新パッケージのダウンロードを開始します...</translation>
    </message>
    <message>
        <source>开始检查更新...</source>
        <translation>更新の確認を開始します...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>更新の確認に失敗しました</translation>
    </message>
    <message>
        <source>%1% 已下载 (%2 / %3)</source>
        <translation>%1% ダウンロード済み (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>❌ 无效的更新地址: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 無効な更新アドレス: %1。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>网络请求失败，重试中...</source>
        <translation>ネットワーク要求に失敗しました。再試行しています...</translation>
    </message>
    <message>
        <source>❌ 网络错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ ネットワークエラー: %1。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ 无效的JSON响应，请稍后再试或联系技术支持。</source>
        <translation>❌ 無効な JSON 応答。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ Manifest下载错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ マニフェストのダウンロードエラー: %1。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ manifest JSON异常，请稍后再试或联系技术支持。</source>
        <translation>❌ マニフェストの JSON が不正です。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>没有适用于该平台的软件包: %1,请联系开发人员获取支持。</source>
        <translation>このプラットフォーム向けのパッケージがありません: %1。開発者にお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ Manifest路径为空，请稍后再试或联系技术支持。</source>
        <translation>❌ マニフェストのパスが空です。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。</source>
        <translation>❌ 何度か再試行しましたが、更新の確認に失敗しました。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ 下载URL为空，请稍后再试或联系技术支持。</source>
        <translation>❌ ダウンロード URL が空です。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ 无法写入文件，请检查文件权限或联系技术支持。</source>
        <translation>❌ ファイルに書き込めません。ファイルのアクセス権を確認するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>开始下载更新包...</source>
        <translation>更新パッケージのダウンロードを開始します...</translation>
    </message>
    <message>
        <source>❌ 下载错误%1，请稍后再试或联系技术支持。</source>
        <translation>❌ ダウンロードエラー: %1。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ HTTP错误：%1，请稍后再试或联系技术支持。</source>
        <translation>❌ HTTP エラー: %1。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。</source>
        <translation>チェックサムの検証に失敗しました！期待値: %1、実際: %2。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>✅ 下载更新文件成功！</source>
        <translation>✅ 更新ファイルのダウンロードに成功しました！</translation>
    </message>
    <message>
        <source>文件路径：%1</source>
        <translation>ファイルパス: %1</translation>
    </message>
    <message>
        <source>❌ 未找到更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 更新プログラムが見つかりません: %1。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 更新プログラムを起動できません: %1。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。</source>
        <translation>❌ 署名されたチェックサムがないため、更新パッケージを拒否しました。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ 更新地址必须使用 https: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 更新アドレスは https を使用する必要があります: %1。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 更新情報に有効な署名がないため拒否しました: %1。しばらくしてから再試行するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ 更新信息超过 %1 KB，已拒绝: %2，请稍后再试或联系技术支持。</source>
        <translation>❌ 更新情報が %1 KB を超えているため拒否しました: %2。後でもう一度お試しいただくか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>❌ 更新包超过 %1 字节，已停止下载，请稍后再试或联系技术支持。</source>
        <translation>❌ 更新パッケージが %1 バイトを超えたため、ダウンロードを停止しました。後でもう一度お試しいただくか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>正在下载 %1 (%2)</source>
        <translation>ダウンロード中 %1 (%2)</translation>
    </message>
    <message>
        <source>正在下载 %1% (%2/%3, %4)</source>
        <translation>ダウンロード中 %1% (%2/%3, %4)</translation>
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
        <translation>現在の接続設定</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>既定の接続設定</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>全体設定</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>接続名:</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>ホスト:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>主题:</source>
        <translation>テーマ:</translation>
    </message>
    <message>
        <source>字体大小:</source>
        <translation>フォントサイズ:</translation>
    </message>
    <message>
        <source>发送命令:</source>
        <translation>コマンド送信:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>连接名称不能为空，请输入连接名称！</source>
        <translation>接続名は必須です。接続名を入力してください！</translation>
    </message>
    <message>
        <source>关闭已连接的会话前询问</source>
        <translation>接続中のセッションを閉じる前に確認する</translation>
    </message>
    <message>
        <source>断线后自动重新连接</source>
        <translation>切断されたら自動的に再接続する</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>保活间隔（秒）:</source>
        <translation>キープアライブ間隔（秒）:</translation>
    </message>
    <message>
        <source>选中即复制，鼠标中键粘贴</source>
        <translation>選択でコピー、マウスの中ボタンで貼り付け</translation>
    </message>
    <message>
        <source>字体:</source>
        <translation>フォント:</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>ログイン方法:</translation>
    </message>
    <message>
        <source>同时传输的文件数:</source>
        <translation>同時に転送するファイル数:</translation>
    </message>
    <message>
        <source>传输窗口“用编辑器打开”远程文件时运行的命令，例如 gedit {file}。{file} 代表本地副本，命令中没有 {file} 时副本加在末尾；含空格的部分用双引号括起来。留空则用 xdg-open。</source>
        <translation>転送ウィンドウでリモートファイルを「エディターで開く」ときに実行するコマンド（例: gedit {file}）。{file} はローカルのコピーを表し、{file} がなければコピーは末尾に追加されます。空白を含む部分は二重引用符で囲んでください。空欄なら xdg-open を使います。</translation>
    </message>
    <message>
        <source>编辑器命令:</source>
        <translation>エディターのコマンド:</translation>
    </message>
</context>
<context>
    <name>sftpDialog</name>
    <message>
        <source>本地路径</source>
        <translation>ローカルパス</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>远程路径</source>
        <translation>リモートパス</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>刷新远端文件</source>
        <translation>リモートファイルを更新</translation>
    </message>
    <message>
        <source>刷新本地文件</source>
        <translation>ローカルファイルを更新</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>ローカルファイル</translation>
    </message>
    <message>
        <source>SFTP连接失败：%1</source>
        <translation>SFTP 接続に失敗しました: %1</translation>
    </message>
    <message>
        <source>已跳过不安全的远程文件名（%1）：%2</source>
        <translation>安全でないリモートファイル名をスキップしました（%1）: %2</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>切换本地目录：%1</source>
        <translation>ローカルディレクトリを変更: %1</translation>
    </message>
    <message>
        <source>上传 %1 到 %2</source>
        <translation>%1 を %2 にアップロード</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>切换远程目录：%1</source>
        <translation>リモートディレクトリを変更: %1</translation>
    </message>
    <message>
        <source>下载: %1 -&gt; %2</source>
        <translation>ダウンロード: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>暂时不支持从外部拖拽远程文件，请双击要上传的文件或者是点击上传按钮</source>
        <translation>外部からのリモートファイルのドラッグにはまだ対応していません。アップロードするファイルをダブルクリックするか、アップロードボタンをクリックしてください</translation>
    </message>
    <message>
        <source>上传任务启动失败: %1</source>
        <translation>アップロードタスクを開始できませんでした: %1</translation>
    </message>
    <message>
        <source>传输队列</source>
        <translation>転送キュー</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>目的地址</source>
        <translation>転送先</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>传输速度</source>
        <translation>転送速度</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>准备中</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>传输中</source>
        <translation>転送中</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>隠しファイルを表示</translation>
    </message>
    <message>
        <source>已拒绝下载 %1：这个名称不能用作本地文件名</source>
        <translation>%1 のダウンロードを拒否しました: この名前はローカルのファイル名として使えません</translation>
    </message>
    <message>
        <source>传输失败：%1（%2）</source>
        <translation>転送に失敗しました: %1 (%2)</translation>
    </message>
    <message>
        <source>取消传输</source>
        <translation>転送をキャンセル</translation>
    </message>
    <message>
        <source>正在取消</source>
        <translation>キャンセル中</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>ファイルが存在します</translation>
    </message>
    <message>
        <source>目标位置已有同名文件：
%1</source>
        <translation>転送先に同じ名前のファイルがあります:
%1</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>全部应用</source>
        <translation>すべてに適用</translation>
    </message>
    <message>
        <source>传输尚未完成</source>
        <translation>転送が完了していません</translation>
    </message>
    <message>
        <source>还有 %1 个传输没有完成。关闭窗口会取消它们。</source>
        <translation>%1 件の転送が完了していません。ウィンドウを閉じると取り消されます。</translation>
    </message>
    <message>
        <source>取消传输并关闭</source>
        <translation>転送を取り消して閉じる</translation>
    </message>
    <message>
        <source>继续传输</source>
        <translation>転送を続ける</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>远程文件夹 %1 未能完整列出，显示的条目不全</source>
        <translation>リモートフォルダー %1 の一覧を最後まで取得できませんでした。表示されている項目は一部です</translation>
    </message>
    <message>
        <source>未完成的传输</source>
        <translation>未完了の転送</translation>
    </message>
    <message>
        <source>上次有 %1 个传输没有完成。现在继续吗？</source>
        <translation>前回 %1 件の転送が完了しませんでした。今すぐ再開しますか？</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>属性 - %1</source>
        <translation>プロパティ - %1</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>場所：</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>符号链接（指向%1）</source>
        <translation>シンボリックリンク（%1 を指す）</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>種類：</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>修改时间：</source>
        <translation>更新日時：</translation>
    </message>
    <message>
        <source>访问时间：</source>
        <translation>アクセス日時：</translation>
    </message>
    <message>
        <source>所有者：</source>
        <translation>所有者：</translation>
    </message>
    <message>
        <source>组：</source>
        <translation>グループ：</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>组</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>其他人</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>八进制：</source>
        <translation>8 進数：</translation>
    </message>
    <message>
        <source>符号链接</source>
        <translation>シンボリックリンク</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>新しいファイル</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>已创建 %1</source>
        <translation>%1 を作成しました</translation>
    </message>
    <message>
        <source>无法创建 %1</source>
        <translation>%1 を作成できません</translation>
    </message>
    <message>
        <source>已修改 %1 的权限</source>
        <translation>%1 のアクセス権を変更しました</translation>
    </message>
    <message>
        <source>服务器拒绝修改 %1 的权限</source>
        <translation>サーバーが %1 のアクセス権の変更を拒否しました</translation>
    </message>
    <message>
        <source>“%1”不能用作名称</source>
        <translation>「%1」は名前として使用できません</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>清除已完成</source>
        <translation>完了分を消去</translation>
    </message>
    <message>
        <source>已拒绝打开 %1：这个名称不能用作本地文件名</source>
        <translation>%1 を開けません: この名前はローカルのファイル名に使えません</translation>
    </message>
    <message>
        <source>无法创建存放 %1 的临时文件夹</source>
        <translation>%1 用の一時フォルダーを作成できません</translation>
    </message>
    <message>
        <source>正在打开 %1</source>
        <translation>%1 を開いています</translation>
    </message>
    <message>
        <source>无法打开 %1：服务器上读不到这个文件</source>
        <translation>%1 を開けません: サーバー上でこのファイルを読み取れません</translation>
    </message>
    <message>
        <source>已上传 %1</source>
        <translation>%1 をアップロードしました</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>本地副本已换成服务器上的 %1</source>
        <translation>ローカルのコピーをサーバー上の %1 に置き換えました</translation>
    </message>
    <message>
        <source>无法取回 %1：%2</source>
        <translation>%1 を取り直せません: %2</translation>
    </message>
    <message>
        <source>上传 %1 失败：%2</source>
        <translation>%1 のアップロードに失敗しました: %2</translation>
    </message>
    <message>
        <source>无法读取 %1 的本地副本</source>
        <translation>%1 のローカルのコピーを読み取れません</translation>
    </message>
    <message>
        <source>远程文件已被修改</source>
        <translation>リモートファイルが変更されました</translation>
    </message>
    <message>
        <source>服务器上的 %1 在打开之后被修改过。
要用编辑器保存的内容覆盖它吗？</source>
        <translation>サーバー上の %1 は開いた後に変更されています。
エディターで保存した内容で上書きしますか？</translation>
    </message>
    <message>
        <source>覆盖远程文件</source>
        <translation>リモートファイルを上書き</translation>
    </message>
    <message>
        <source>保留远程文件</source>
        <translation>リモートファイルを残す</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>没有上传 %1：服务器上的文件已被修改</source>
        <translation>%1 はアップロードしていません: サーバー上のファイルが変更されています</translation>
    </message>
    <message>
        <source>无法启动编辑器：%1</source>
        <translation>エディターを起動できません: %1</translation>
    </message>
    <message>
        <source>已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口</source>
        <translation>%1 をエディターで開きました。このウィンドウを閉じるまで、保存するたびにアップロードします</translation>
    </message>
    <message>
        <source>用编辑器打开</source>
        <translation>エディターで開く</translation>
    </message>
    <message>
        <source>正在上传 %1 的最后一次保存，完成后关闭窗口</source>
        <translation>%1 の最後の保存をアップロードしています。完了後にウィンドウを閉じます</translation>
    </message>
    <message>
        <source>无法保留 %1 的本地副本</source>
        <translation>%1 のローカルコピーを保存できませんでした</translation>
    </message>
    <message>
        <source>%1 的修改没有上传，已保存在 %2</source>
        <translation>%1 の変更はアップロードされず、%2 に保存しました</translation>
    </message>
    <message>
        <source>修改没有上传</source>
        <translation>変更はアップロードされていません</translation>
    </message>
    <message>
        <source>编辑器中的这些修改没有上传到服务器，已保存在本机：
%1</source>
        <translation>エディターでのこれらの変更はサーバーにアップロードされず、このコンピューターに保存しました：
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>从编辑器保存到 %1</source>
        <translation>エディターから %1 に保存</translation>
    </message>
    <message>
        <source>编辑器中的副本换成服务器上的内容</source>
        <translation>エディターのコピーをサーバーの内容に置き換え</translation>
    </message>
</context>
<context>
    <name>sshInitDialog</name>
    <message>
        <source>例如：192.168.1.10</source>
        <translation>例: 192.168.1.10</translation>
    </message>
    <message>
        <source>默认 22</source>
        <translation>既定値 22</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>ホスト:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>主机和用户名不能为空！</source>
        <translation>ホストとユーザー名は必須です！</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>ログイン方法:</translation>
    </message>
    <message>
        <source>登录成功后保存为会话</source>
        <translation>ログイン成功後にセッションとして保存</translation>
    </message>
    <message>
        <source>跳板机与端口转发</source>
        <translation>踏み台とポート転送</translation>
    </message>
</context>
</TS>
