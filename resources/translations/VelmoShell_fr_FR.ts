<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 VelmoShell</source>
        <translation>À propos de VelmoShell</translation>
    </message>
    <message>
        <source>安全的终端连接管理软件</source>
        <translation>Logiciel sécurisé de gestion des connexions terminal</translation>
    </message>
    <message>
        <source>用户许可协议</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>开源组件声明</source>
        <translation>Mentions des composants open source</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>版本: %1</source>
        <translation>Version : %1</translation>
    </message>
</context>
<context>
    <name>BackupPassphraseDialog</name>
    <message>
        <source>备份口令</source>
        <translation>Phrase secrète de la sauvegarde</translation>
    </message>
    <message>
        <source>备份中的会话密码、密钥密码短语和密钥文件路径将由这个口令保护。在任何电脑上，只有知道口令才能导入它们。</source>
        <translation>Les mots de passe des sessions, les phrases secrètes des clés et les chemins des fichiers de clé de la sauvegarde seront protégés par cette phrase secrète. Sur n&apos;importe quel ordinateur, ils ne pourront être importés qu&apos;avec elle.</translation>
    </message>
    <message>
        <source>这个备份中的会话密码、密钥密码短语和密钥文件路径受口令保护。请输入导出时设置的口令。</source>
        <translation>Les mots de passe des sessions, les phrases secrètes des clés et les chemins des fichiers de clé de cette sauvegarde sont protégés par une phrase secrète. Saisissez celle choisie lors de l&apos;exportation.</translation>
    </message>
    <message>
        <source>口令：</source>
        <translation>Phrase secrète :</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Confirmer :</translation>
    </message>
    <message>
        <source>导出时不含已保存的密码</source>
        <translation>Exporter sans les mots de passe enregistrés</translation>
    </message>
    <message>
        <source>导入时不含已保存的密码</source>
        <translation>Importer sans les mots de passe enregistrés</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>口令不能为空。</source>
        <translation>La phrase secrète ne peut pas être vide.</translation>
    </message>
    <message>
        <source>两次输入的口令不一致。</source>
        <translation>Les deux phrases secrètes ne correspondent pas.</translation>
    </message>
    <message>
        <source>备份口令不正确，未导入任何内容。</source>
        <translation>La phrase secrète de la sauvegarde est incorrecte ; rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>备份中受保护的部分已损坏，未导入任何内容。</source>
        <translation>La partie protégée de la sauvegarde est endommagée ; rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>这个备份是旧格式，备份文件本身就能解开其中保存的密码，不宜继续保存。导入已完成；请删除这个文件，需要时重新导出一份受口令保护的备份。</source>
        <translation>Cette sauvegarde est à l&apos;ancien format : le fichier seul ouvre les mots de passe qu&apos;il contient, il n&apos;est donc pas sûr de la conserver. L&apos;importation est terminée ; supprimez ce fichier et exportez au besoin une nouvelle sauvegarde protégée par une phrase secrète.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Langue :</translation>
    </message>
</context>
<context>
    <name>ConfigManager</name>
    <message>
        <source>导出配置</source>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importer la configuration</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>是否覆盖当前配置？</source>
        <translation>Remplacer la configuration actuelle ?</translation>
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
        <translation>Adresse déjà utilisée</translation>
    </message>
    <message>
        <source>无法使用该地址</source>
        <translation>Impossible d&apos;utiliser cette adresse</translation>
    </message>
    <message>
        <source>权限不足</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>连接被对方重置</source>
        <translation>Connexion réinitialisée par le correspondant</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>网络不可达</source>
        <translation>Réseau inaccessible</translation>
    </message>
    <message>
        <source>主机不可达</source>
        <translation>Hôte inaccessible</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>找不到该主机名</source>
        <translation>Nom d&apos;hôte introuvable</translation>
    </message>
    <message>
        <source>暂时无法解析主机名</source>
        <translation>Nom d&apos;hôte momentanément introuvable</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>SSH登录</source>
        <translation>Connexion SSH</translation>
    </message>
    <message>
        <source>%1 的密码：</source>
        <translation>Mot de passe pour %1 :</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Mot de passe incorrect, veuillez réessayer.</translation>
    </message>
    <message>
        <source>密钥 %1 的密码短语：</source>
        <translation>Phrase secrète de la clé %1 :</translation>
    </message>
    <message>
        <source>密码短语错误，请重新输入。</source>
        <translation>Phrase secrète incorrecte, veuillez réessayer.</translation>
    </message>
    <message>
        <source>回答未被接受，请重新输入。</source>
        <translation>Les réponses n’ont pas été acceptées, veuillez réessayer.</translation>
    </message>
    <message>
        <source>保存密码短语</source>
        <translation>Enregistrer la phrase secrète</translation>
    </message>
    <message>
        <source>保存密码</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>发送命令至当前窗口</source>
        <translation>Envoyer une commande à la fenêtre active</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>SSH指纹验证</source>
        <translation>Vérification de l&apos;empreinte SSH</translation>
    </message>
    <message>
        <source>警告：%1 的主机密钥已改变！</source>
        <translation>Attention : la clé d&apos;hôte de %1 a changé !</translation>
    </message>
    <message>
        <source>未知的地址: %1</source>
        <translation>Hôte inconnu : %1</translation>
    </message>
    <message>
        <source>指纹:%1</source>
        <translation>Empreinte : %1</translation>
    </message>
    <message>
        <source>接受一次</source>
        <translation>Accepter une fois</translation>
    </message>
    <message>
        <source>信任并保存</source>
        <translation>Faire confiance et enregistrer</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>新建连接(&amp;N)</source>
        <translation>&amp;Nouvelle connexion</translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation>Nouvelle connexion</translation>
    </message>
    <message>
        <source>创建一个新的连接.</source>
        <translation>Créer une nouvelle connexion.</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <source>导出已有的连接和配置.</source>
        <translation>Exporter les connexions et la configuration existantes.</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importer la configuration</translation>
    </message>
    <message>
        <source>导入配置至VelmoShell.</source>
        <translation>Importer une configuration dans VelmoShell.</translation>
    </message>
    <message>
        <source>日志留存</source>
        <translation>Journal de session</translation>
    </message>
    <message>
        <source>留存后续终端输入和输出.</source>
        <translation>Enregistrer désormais les entrées et sorties du terminal.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>退出Velmoconsole应用程序.</source>
        <translation>Quitter l&apos;application VelmoShell.</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>拷贝已选择的文本.</source>
        <translation>Copier le texte sélectionné.</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>粘贴已选择的文本到光标处.</source>
        <translation>Coller le texte sélectionné à la position du curseur.</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Copier et coller</translation>
    </message>
    <message>
        <source>拷贝已选择的文本并粘贴到光标.</source>
        <translation>Copier le texte sélectionné et le coller à la position du curseur.</translation>
    </message>
    <message>
        <source>全选/取消全选</source>
        <translation>Tout sélectionner/désélectionner</translation>
    </message>
    <message>
        <source>选择当前窗口所有文本或者取消选择当前窗口所有文本.</source>
        <translation>Sélectionner tout le texte de la fenêtre active ou annuler la sélection.</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Vider le tampon</translation>
    </message>
    <message>
        <source>清空缓冲区内容.</source>
        <translation>Vider le contenu du tampon.</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Effacer l&apos;écran</translation>
    </message>
    <message>
        <source>清空屏幕显示内容.</source>
        <translation>Effacer le contenu affiché à l&apos;écran.</translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>控制菜单栏是否显示.</source>
        <translation>Afficher ou masquer la barre de menus.</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>控制工具栏是否显示.</source>
        <translation>Afficher ou masquer la barre d&apos;outils.</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Gestionnaire de connexions</translation>
    </message>
    <message>
        <source>进行连接管理.</source>
        <translation>Gérer les connexions.</translation>
    </message>
    <message>
        <source>命令窗口</source>
        <translation>Fenêtre de commandes</translation>
    </message>
    <message>
        <source>控制命令窗口是否显示.</source>
        <translation>Afficher ou masquer la fenêtre de commandes.</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Paramètres de la connexion actuelle</translation>
    </message>
    <message>
        <source>修改当前连接配置.</source>
        <translation>Modifier les paramètres de la connexion actuelle.</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Paramètres de connexion par défaut</translation>
    </message>
    <message>
        <source>修改默认连接配置.</source>
        <translation>Modifier les paramètres de connexion par défaut.</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>修改全局配置.</source>
        <translation>Modifier les paramètres généraux.</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>控制标签是否展示.</source>
        <translation>Afficher ou masquer les onglets.</translation>
    </message>
    <message>
        <source>垂直平铺</source>
        <translation>Mosaïque verticale</translation>
    </message>
    <message>
        <source>配置连接窗口为垂直平铺.</source>
        <translation>Disposer les fenêtres de connexion en mosaïque verticale.</translation>
    </message>
    <message>
        <source>水平平铺</source>
        <translation>Mosaïque horizontale</translation>
    </message>
    <message>
        <source>配置连接窗口为水平平铺.</source>
        <translation>Disposer les fenêtres de connexion en mosaïque horizontale.</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>程序帮助说明文档.</source>
        <translation>Documentation d&apos;aide du programme.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>检查软件更新.</source>
        <translation>Rechercher des mises à jour du logiciel.</translation>
    </message>
    <message>
        <source>关于维尔莫终端</source>
        <translation>À propos de VelmoShell</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>Envoyer des fichiers</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Connexion fermée</translation>
    </message>
    <message>
        <source>服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。
新指纹: %1</source>
        <translation>La clé envoyée par le serveur diffère de l&apos;empreinte enregistrée. Quelqu&apos;un intercepte peut-être cette connexion.
Nouvelle empreinte : %1</translation>
    </message>
    <message>
        <source>正在连接 %1@%2:%3 ...</source>
        <translation>Connexion à %1@%2:%3 ...</translation>
    </message>
    <message>
        <source>启动更新程序...</source>
        <translation>Lancement du programme de mise à jour...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal未打开，无法操作日志！</source>
        <translation>Aucun terminal ouvert : impossible de gérer le journal !</translation>
    </message>
    <message>
        <source>连接异常，无法操作日志！</source>
        <translation>Connexion anormale : impossible de gérer le journal !</translation>
    </message>
    <message>
        <source>Terminal未打开，无法打开对应sftp窗口！</source>
        <translation>Aucun terminal ouvert : impossible d&apos;ouvrir sa fenêtre SFTP !</translation>
    </message>
    <message>
        <source>连接异常，无法打开对应sftp窗口！</source>
        <translation>Connexion anormale : impossible d&apos;ouvrir sa fenêtre SFTP !</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即前往更新？</source>
        <translation>Une nouvelle version est disponible. Mettre à jour maintenant ?</translation>
    </message>
    <message>
        <source>去更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>Confirmer la fermeture</translation>
    </message>
    <message>
        <source>仍有 %1 个会话处于连接状态，确定要退出吗？</source>
        <translation>%1 session(s) sont encore connectées. Quitter quand même ?</translation>
    </message>
    <message>
        <source>此会话仍处于连接状态，确定要关闭吗？</source>
        <translation>Cette session est encore connectée. La fermer quand même ?</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>不再询问</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>%1 秒后自动重新连接，按 Enter 键立即重新连接</source>
        <translation>Reconnexion automatique dans %1 s, appuyez sur Entrée pour vous reconnecter maintenant</translation>
    </message>
    <message>
        <source>按 Enter 键重新连接</source>
        <translation>Appuyez sur Entrée pour vous reconnecter</translation>
    </message>
    <message>
        <source>维尔莫终端</source>
        <translation>Terminal Velmo</translation>
    </message>
    <message>
        <source>双击左侧的会话即可连接，或者：</source>
        <translation>Double-cliquez sur une session à gauche pour vous connecter, ou :</translation>
    </message>
    <message>
        <source>配置已导入：%1 个会话，%2 个文件夹。</source>
        <translation>Configuration importée : %1 sessions, %2 dossiers.</translation>
    </message>
    <message>
        <source>隧道...</source>
        <translation>Tunnels...</translation>
    </message>
    <message>
        <source>当前连接的端口转发及其状态</source>
        <translation>Les redirections de ports de la connexion actuelle et leur état</translation>
    </message>
    <message>
        <source>隧道</source>
        <translation>Tunnels</translation>
    </message>
    <message>
        <source>请先打开一个连接。</source>
        <translation>Ouvrez d&apos;abord une connexion.</translation>
    </message>
    <message>
        <source>广播输入：%1 个终端接收</source>
        <translation>Diffusion de la saisie, terminaux récepteurs : %1</translation>
    </message>
    <message>
        <source>停止广播</source>
        <translation>Arrêter la diffusion</translation>
    </message>
    <message>
        <source>“%1”已断开，不再接收广播</source>
        <translation>« %1 » s&apos;est déconnecté et ne reçoit plus la diffusion</translation>
    </message>
    <message>
        <source>本地终端</source>
        <translation>Terminal local</translation>
    </message>
    <message>
        <source>在本机打开一个登录 shell.</source>
        <translation>Ouvre un shell de connexion sur cet ordinateur.</translation>
    </message>
    <message>
        <source>广播输入</source>
        <translation>Diffuser la saisie</translation>
    </message>
    <message>
        <source>广播输入 (Ctrl+Shift+B)</source>
        <translation>Diffuser la saisie (Ctrl+Maj+B)</translation>
    </message>
    <message>
        <source>在一个终端中输入的内容同时发送到所有接收广播的终端.</source>
        <translation>Ce qui est saisi dans un terminal est envoyé en même temps à tous les terminaux récepteurs.</translation>
    </message>
    <message>
        <source>本地终端没有文件传输窗口。</source>
        <translation>Un terminal local n&apos;a pas de fenêtre de transfert de fichiers.</translation>
    </message>
    <message>
        <source>无法启动 shell %1：%2</source>
        <translation>Impossible de lancer le shell %1 : %2</translation>
    </message>
    <message>
        <source>shell 以状态 %1 退出</source>
        <translation>Le shell s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <source>本地 shell 已退出</source>
        <translation>Le shell local s&apos;est terminé</translation>
    </message>
    <message>
        <source>按 Enter 键重新启动 shell</source>
        <translation>Appuyez sur Entrée pour relancer le shell</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Commandes enregistrées</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>%1 sessions n’ont pas pu être enregistrées : %2</translation>
    </message>
    <message>
        <source>锁定已保存的密码</source>
        <translation>Verrouiller les mots de passe enregistrés</translation>
    </message>
    <message>
        <source>从内存中清除主密钥，下次需要时再询问.</source>
        <translation>Efface la clé maîtresse de la mémoire ; elle sera redemandée au prochain besoin.</translation>
    </message>
    <message>
        <source>主密码…</source>
        <translation>Mot de passe principal…</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Mot de passe principal</translation>
    </message>
    <message>
        <source>设置或更改保护已保存密码的主密码.</source>
        <translation>Définit ou change le mot de passe principal qui protège les mots de passe enregistrés.</translation>
    </message>
    <message>
        <source>本地终端没有隧道。</source>
        <translation>Un terminal local n&apos;a pas de tunnels.</translation>
    </message>
</context>
<context>
    <name>MasterKeyDialog</name>
    <message>
        <source>主密码保护已保存的会话密码、密钥密码短语和密钥文件路径。请输入主密码以使用它们。</source>
        <translation>Le mot de passe principal protège les mots de passe des sessions, les phrases secrètes des clés et les chemins des fichiers de clé enregistrés. Saisissez-le pour les utiliser.</translation>
    </message>
    <message>
        <source>没有可用的桌面密钥环。请设置一个主密码来保护已保存的会话密码、密钥密码短语和密钥文件路径。每次启动时会询问一次。</source>
        <translation>Aucun trousseau de bureau n&apos;est disponible. Définissez un mot de passe principal pour protéger les mots de passe des sessions, les phrases secrètes des clés et les chemins des fichiers de clé enregistrés. Il sera demandé une fois à chaque démarrage.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将移出设置文件。没有可用的桌面密钥环，请设置一个主密码来保护它。每次启动时会询问一次。</source>
        <translation>La clé maîtresse qui protège les mots de passe enregistrés quitte le fichier de paramètres. Aucun trousseau de bureau n&apos;est disponible ; définissez un mot de passe principal pour la protéger. Il sera demandé une fois à chaque démarrage.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将不再保存在桌面密钥环中，而由主密码保护。每次启动时会询问一次。</source>
        <translation>La clé maîtresse qui protège les mots de passe enregistrés ne sera plus gardée dans le trousseau du bureau mais protégée par un mot de passe principal. Il sera demandé une fois à chaque démarrage.</translation>
    </message>
    <message>
        <source>请输入当前主密码和新主密码。会话文件不会改动。</source>
        <translation>Saisissez le mot de passe principal actuel et le nouveau. Les fichiers de session ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>请设置新的主密码。之前保存的密码已无法恢复。</source>
        <translation>Définissez un nouveau mot de passe principal. Les mots de passe enregistrés auparavant ne peuvent pas être récupérés.</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Mot de passe principal</translation>
    </message>
    <message>
        <source>主密码：</source>
        <translation>Mot de passe principal :</translation>
    </message>
    <message>
        <source>当前主密码：</source>
        <translation>Mot de passe principal actuel :</translation>
    </message>
    <message>
        <source>新主密码：</source>
        <translation>Nouveau mot de passe principal :</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Confirmer :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>忘记主密码…</source>
        <translation>Mot de passe principal oublié…</translation>
    </message>
    <message>
        <source>主密码不能为空。</source>
        <translation>Le mot de passe principal ne peut pas être vide.</translation>
    </message>
    <message>
        <source>两次输入的主密码不一致。</source>
        <translation>Les deux mots de passe principaux ne correspondent pas.</translation>
    </message>
    <message>
        <source>没有主密码就无法打开已保存的会话密码、密钥密码短语和密钥文件路径，它们将会丢失；会话本身会保留。

要设置新的主密码并从头开始吗？</source>
        <translation>Sans le mot de passe principal, les mots de passe des sessions, les phrases secrètes des clés et les chemins des fichiers de clé enregistrés ne peuvent pas être ouverts et seront perdus ; les sessions elles-mêmes restent.

Définir un nouveau mot de passe principal et repartir de zéro ?</translation>
    </message>
    <message>
        <source>主密码不正确。</source>
        <translation>Le mot de passe principal est incorrect.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：它可能已被锁定，也可能已丢失这个主密钥。若已锁定，请解锁后重新启动本程序。

若已丢失，已保存的会话密码、密钥密码短语和密钥文件路径无法恢复，会话本身会保留。要用新的主密钥从头开始吗？</source>
        <translation>Le trousseau du bureau n&apos;a pas fourni la clé maîtresse qui protège les mots de passe enregistrés : il est peut-être verrouillé, ou il a perdu cette clé. S&apos;il est verrouillé, déverrouillez-le puis relancez ce programme.

Si elle est perdue, les mots de passe des sessions, les phrases secrètes des clés et les chemins des fichiers de clé enregistrés ne peuvent pas être récupérés ; les sessions elles-mêmes restent. Repartir de zéro avec une nouvelle clé maîtresse ?</translation>
    </message>
    <message>
        <source>无法保存保护密码的主密钥：%1
本次运行中不会保存新的密码。</source>
        <translation>Impossible de conserver la clé maîtresse qui protège les mots de passe : %1
Aucun nouveau mot de passe ne sera enregistré pendant cette exécution.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：%1
本次运行中已保存的密码不可用，会话本身不受影响。</source>
        <translation>Le trousseau du bureau n&apos;a pas fourni la clé maîtresse qui protège les mots de passe enregistrés : %1
Les mots de passe enregistrés ne sont pas disponibles pendant cette exécution ; les sessions elles-mêmes ne sont pas touchées.</translation>
    </message>
    <message>
        <source>无法把主密钥移出设置文件：%1
主密钥仍留在原处，已保存的密码照常可用。下次启动时会再试一次。</source>
        <translation>Impossible de sortir la clé maîtresse du fichier de paramètres : %1
La clé maîtresse reste à sa place et les mots de passe enregistrés fonctionnent comme avant. Le prochain démarrage réessaiera.</translation>
    </message>
    <message>
        <source>保存主密钥的文件已损坏：%1
已保存的密码本次不可用，文件未被改动。</source>
        <translation>Le fichier qui contient la clé maîtresse est endommagé : %1
Les mots de passe enregistrés ne sont pas disponibles cette fois ; le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>PortForwarder</name>
    <message>
        <source>无法监听 %1:%2：%3</source>
        <translation>impossible d&apos;écouter sur %1:%2 : %3</translation>
    </message>
    <message>
        <source>服务器拒绝在 %1:%2 监听（可能禁用了端口转发）</source>
        <translation>le serveur refuse d&apos;écouter sur %1:%2 (redirection de ports peut-être désactivée)</translation>
    </message>
    <message>
        <source>服务器无法在 %1:%2 监听：%3</source>
        <translation>le serveur ne peut pas écouter sur %1:%2 : %3</translation>
    </message>
    <message>
        <source>无法连接到 %1:%2：%3</source>
        <translation>impossible de se connecter à %1:%2 : %3</translation>
    </message>
    <message>
        <source>SOCKS 请求无效：%1</source>
        <translation>requête SOCKS invalide : %1</translation>
    </message>
    <message>
        <source>服务器无法连接到 %1:%2：%3</source>
        <translation>le serveur ne peut pas se connecter à %1:%2 : %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to load document.</source>
        <translation>Impossible de charger le document.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SavedCommandsPanel</name>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>发送到当前终端</source>
        <translation>Envoyer au terminal actuel</translation>
    </message>
    <message>
        <source>发送到广播终端</source>
        <translation>Envoyer aux terminaux de diffusion</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Commandes enregistrées</translation>
    </message>
    <message>
        <source>用 {{名称}} 标出发送前要填写的部分，例如 tail -n 100 {{文件}}</source>
        <translation>Marquez avec {{nom}} ce qu&apos;il faut remplir avant l&apos;envoi, p. ex. tail -n 100 {{fichier}}</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>名称和命令都不能为空。</source>
        <translation>Le nom et la commande ne peuvent pas être vides.</translation>
    </message>
    <message>
        <source>发送前请填写：</source>
        <translation>À remplir avant l&apos;envoi :</translation>
    </message>
    <message>
        <source>还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。</source>
        <translation>Aucune commande enregistrée pour l’instant. Cliquez sur « Nouveau » pour enregistrer une commande fréquente, puis double-cliquez dessus pour l’envoyer au terminal.</translation>
    </message>
</context>
<context>
    <name>SessionAuthFields</name>
    <message>
        <source>自动（代理、密钥、密码）</source>
        <translation>Automatique (agent, clés, mot de passe)</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>密钥文件</source>
        <translation>Fichier de clé</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>选择私钥文件</source>
        <translation>Choisir un fichier de clé privée</translation>
    </message>
    <message>
        <source>私钥文件路径</source>
        <translation>Chemin du fichier de clé privée</translation>
    </message>
</context>
<context>
    <name>SessionManager</name>
    <message>
        <source>确认</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>删除会话？</source>
        <translation>Supprimer la session ?</translation>
    </message>
    <message>
        <source>重命名文件夹</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>删除此文件夹和所有内部会话？</source>
        <translation>Supprimer ce dossier et toutes les sessions qu&apos;il contient ?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>删除文件夹</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>Nouvelle session</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>从 ~/.ssh/config 导入</source>
        <translation>Importer depuis ~/.ssh/config</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>已从 ~/.ssh/config 导入 %1 个会话到文件夹 %2。</source>
        <translation>%1 sessions importées depuis ~/.ssh/config dans le dossier %2.</translation>
    </message>
    <message>
        <source>无法移动</source>
        <translation>Déplacement impossible</translation>
    </message>
    <message>
        <source>目标位置已有同名项目，或文件无法移动，以下项目留在原处：
%1</source>
        <translation>La destination contient déjà un élément du même nom, ou le fichier n&apos;a pas pu être déplacé. Ces éléments restent à leur place :
%1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>此文件夹中已有名为 %1 的会话。</source>
        <translation>Ce dossier contient déjà une session nommée %1.</translation>
    </message>
    <message>
        <source>会话名称“%1”太长（最多 %2 字节），会话未保存。</source>
        <translation>Le nom de session « %1 » est trop long (au plus %2 octets) ; la session n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>无法保存会话“%1”。</source>
        <translation>Impossible d&apos;enregistrer la session « %1 ».</translation>
    </message>
    <message>
        <source>正在从 ~/.ssh/config 导入会话…</source>
        <translation>Importation des sessions depuis ~/.ssh/config…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>%1 sessions n’ont pas pu être enregistrées : %2</translation>
    </message>
</context>
<context>
    <name>SessionTunnelFields</name>
    <message>
        <source>跳板机：</source>
        <translation>Hôtes de rebond :</translation>
    </message>
    <message>
        <source>会话名称或 用户@主机:端口，多个按顺序用逗号分隔</source>
        <translation>nom de session ou utilisateur@hôte:port, plusieurs dans l&apos;ordre séparés par des virgules</translation>
    </message>
    <message>
        <source>端口转发：</source>
        <translation>Redirections de ports :</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>监听地址</source>
        <translation>Adresse d&apos;écoute</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Port d&apos;écoute</translation>
    </message>
    <message>
        <source>目标主机</source>
        <translation>Hôte cible</translation>
    </message>
    <message>
        <source>目标端口</source>
        <translation>Port cible</translation>
    </message>
    <message>
        <source>添加转发</source>
        <translation>Ajouter une redirection</translation>
    </message>
    <message>
        <source>删除转发</source>
        <translation>Supprimer la redirection</translation>
    </message>
    <message>
        <source>X11 转发（远程图形程序显示在本机）</source>
        <translation>Redirection X11 (les programmes graphiques distants s&apos;affichent sur cette machine)</translation>
    </message>
    <message>
        <source>只转发端口，不打开终端</source>
        <translation>Rediriger les ports seulement, sans ouvrir de terminal</translation>
    </message>
    <message>
        <source>端口转发</source>
        <translation>Redirections de ports</translation>
    </message>
    <message>
        <source>第 %1 行的端口转发不完整或端口无效。</source>
        <translation>La redirection de la ligne %1 est incomplète ou son port est invalide.</translation>
    </message>
    <message>
        <source>转发 %1 将在 %2 上监听，其他计算机也可能通过它连接。仍要这样设置吗？</source>
        <translation>La redirection %1 écoutera sur %2, où d&apos;autres ordinateurs pourront aussi l&apos;utiliser. La configurer ainsi quand même ?</translation>
    </message>
    <message>
        <source>本地 (-L)</source>
        <translation>Locale (-L)</translation>
    </message>
    <message>
        <source>远程 (-R)</source>
        <translation>Distante (-R)</translation>
    </message>
    <message>
        <source>动态 SOCKS (-D)</source>
        <translation>SOCKS dynamique (-D)</translation>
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
        <translation>Connexion : %1</translation>
    </message>
</context>
<context>
    <name>SftpWorker</name>
    <message>
        <source>无法连接到 %1:%2</source>
        <translation>Impossible de se connecter à %1:%2</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>La clé d&apos;hôte n&apos;a pas été acceptée</translation>
    </message>
    <message>
        <source>SFTP连接无效</source>
        <translation>Connexion SFTP non valide</translation>
    </message>
    <message>
        <source>本地文件不存在</source>
        <translation>Le fichier local n&apos;existe pas</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>本地目录不存在</source>
        <translation>Le dossier local n&apos;existe pas</translation>
    </message>
    <message>
        <source>文件夹上传失败</source>
        <translation>Échec de l&apos;envoi du dossier</translation>
    </message>
    <message>
        <source>无法创建本地目录</source>
        <translation>Impossible de créer le dossier local</translation>
    </message>
    <message>
        <source>文件夹下载失败</source>
        <translation>Échec du téléchargement du dossier</translation>
    </message>
    <message>
        <source>上传 %1</source>
        <translation>Envoi de %1</translation>
    </message>
    <message>
        <source>下载 %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>上传目录 %1</source>
        <translation>Envoi du dossier %1</translation>
    </message>
    <message>
        <source>下载文件夹 %1</source>
        <translation>Téléchargement du dossier %1</translation>
    </message>
    <message>
        <source>文件夹中的条目超过 %1 个，下载已停止</source>
        <translation>Le dossier contient plus de %1 éléments ; le téléchargement a été arrêté</translation>
    </message>
    <message>
        <source>文件夹层级超过 %1 层，下载已停止</source>
        <translation>Le dossier a plus de %1 niveaux d’imbrication ; le téléchargement a été arrêté</translation>
    </message>
    <message>
        <source>本地已有同名的符号链接：%1</source>
        <translation>Un lien symbolique du même nom existe déjà en local : %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>无法完整读取远程文件夹 %1，下载已停止</source>
        <translation>Le dossier distant %1 n&apos;a pas pu être lu entièrement ; le téléchargement a été arrêté</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>连接被拒绝：%1</source>
        <translation>Connexion refusée : %1</translation>
    </message>
    <message>
        <source>找不到主机：%1</source>
        <translation>Hôte introuvable : %1</translation>
    </message>
    <message>
        <source>连接超时：%1</source>
        <translation>Délai de connexion dépassé : %1</translation>
    </message>
    <message>
        <source>无法连接到 %1：%2</source>
        <translation>Impossible de se connecter à %1 : %2</translation>
    </message>
    <message>
        <source>SSH握手失败：%1</source>
        <translation>Échec de la négociation SSH : %1</translation>
    </message>
    <message>
        <source>登录失败。服务器接受：%1；已尝试：%2</source>
        <translation>Échec de la connexion. Le serveur accepte : %1 ; essayé : %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>无法打开终端：%1</source>
        <translation>Impossible d’ouvrir le terminal : %1</translation>
    </message>
    <message>
        <source>未设置密钥文件</source>
        <translation>aucun fichier de clé défini</translation>
    </message>
    <message>
        <source>没有代理</source>
        <translation>aucun agent</translation>
    </message>
    <message>
        <source>密钥被拒绝</source>
        <translation>clé refusée</translation>
    </message>
    <message>
        <source>代理中没有密钥</source>
        <translation>aucune clé dans l’agent</translation>
    </message>
    <message>
        <source>无法读取密钥文件</source>
        <translation>fichier de clé illisible</translation>
    </message>
    <message>
        <source>需要密码短语</source>
        <translation>phrase secrète requise</translation>
    </message>
    <message>
        <source>密码短语错误</source>
        <translation>phrase secrète incorrecte</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>回答被拒绝</source>
        <translation>réponses refusées</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>mot de passe refusé</translation>
    </message>
    <message>
        <source>没有保存密码</source>
        <translation>aucun mot de passe enregistré</translation>
    </message>
    <message>
        <source>主机密钥已改变，连接未建立</source>
        <translation>La clé de l’hôte a changé ; connexion non établie</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>Clé de l’hôte non acceptée</translation>
    </message>
    <message>
        <source>%1:%2 在 %3 秒内未完成 SSH 握手</source>
        <translation>%1:%2 n&apos;a pas terminé la négociation SSH en %3 s</translation>
    </message>
    <message>
        <source>服务器已 %1 秒无应答</source>
        <translation>aucune réponse du serveur depuis %1 s</translation>
    </message>
    <message>
        <source>跳板机 %1/%2：%3</source>
        <translation>hôte de rebond %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>%1：无法连接到下一跳 %2:%3（%4）</source>
        <translation>%1 : impossible de joindre le saut suivant %2:%3 (%4)</translation>
    </message>
    <message>
        <source>目标主机：%1</source>
        <translation>hôte cible : %1</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>选择日志文件保存路径</source>
        <translation>Choisir l&apos;emplacement du fichier journal</translation>
    </message>
    <message>
        <source>日志文件 (*.log);;所有文件 (*)</source>
        <translation>Fichiers journaux (*.log);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>未选择日志文件，是否取消开启日志？</source>
        <translation>Aucun fichier journal choisi. Annuler l&apos;activation du journal ?</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Copier et coller</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Vider le tampon</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Effacer l&apos;écran</translation>
    </message>
    <message>
        <source>确认粘贴</source>
        <translation>Confirmer le collage</translation>
    </message>
    <message>
        <source>要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？</source>
        <translation>Le texte à coller compte %1 lignes, et chaque ligne sera exécutée aussitôt comme une commande. L&apos;envoyer ?</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>无法打开日志文件：%1
%2</source>
        <translation>Impossible d&apos;ouvrir le fichier journal : %1
%2</translation>
    </message>
    <message>
        <source>广播接收中</source>
        <translation>Reçoit la diffusion</translation>
    </message>
    <message>
        <source>未接收广播</source>
        <translation>Ne reçoit pas la diffusion</translation>
    </message>
    <message>
        <source>点击后此终端不再接收广播输入</source>
        <translation>Cliquez pour que ce terminal ne reçoive plus la saisie diffusée</translation>
    </message>
    <message>
        <source>点击后此终端也接收广播输入</source>
        <translation>Cliquez pour que ce terminal reçoive aussi la saisie diffusée</translation>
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
        <translation>Écoute</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>État</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>隧道 - %1</source>
        <translation>Tunnels - %1</translation>
    </message>
    <message>
        <source>此会话没有端口转发。可在会话设置中添加。</source>
        <translation>Cette session n&apos;a aucune redirection de ports. Elles s&apos;ajoutent dans les paramètres de la session.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>远程</source>
        <translation>Distante</translation>
    </message>
    <message>
        <source>服务器 %1</source>
        <translation>serveur %1</translation>
    </message>
    <message>
        <source>动态</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>正在监听</source>
        <translation>En écoute</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>正在检查更新...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>发现新版本:</source>
        <translation>Nouvelle version disponible :</translation>
    </message>
    <message>
        <source>更新时间:</source>
        <translation>Publiée le :</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>✔ 发现新版本:</source>
        <translation>✔ Nouvelle version disponible :</translation>
    </message>
    <message>
        <source>🕒 更新时间:</source>
        <translation>🕒 Publiée le :</translation>
    </message>
    <message>
        <source>—— 更新内容 ——</source>
        <translation>—— Nouveautés ——</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Vous avez déjà la dernière version</translation>
    </message>
    <message>
        <source>✔ 未检测到新版本</source>
        <translation>✔ Aucune nouvelle version trouvée</translation>
    </message>
    <message>
        <source>✅ 下载完成: </source>
        <translation>✅ Téléchargement terminé : </translation>
    </message>
    <message>
        <source>更新下载完成</source>
        <translation>Mise à jour téléchargée</translation>
    </message>
    <message>
        <source>更新包已下载完成，是否立即重启并安装？</source>
        <translation>Le paquet de mise à jour a été téléchargé. Redémarrer et l&apos;installer maintenant ?</translation>
    </message>
    <message>
        <source>🔄 用户确认立即安装，正在重启更新...</source>
        <translation>🔄 Installation confirmée, redémarrage pour la mise à jour...</translation>
    </message>
    <message>
        <source>⏸️ 用户选择暂不安装</source>
        <translation>⏸️ Installation reportée</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>🚀 开始下载更新包...</source>
        <translation>🚀 Téléchargement du paquet de mise à jour...</translation>
    </message>
    <message>
        <source>开始检查更新...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>%1% 已下载 (%2 / %3)</source>
        <translation>%1 % téléchargés (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>❌ 无效的更新地址: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Adresse de mise à jour non valide : %1. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>网络请求失败，重试中...</source>
        <translation>Échec de la requête réseau, nouvelle tentative...</translation>
    </message>
    <message>
        <source>❌ 网络错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Erreur réseau : %1. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>❌ 无效的JSON响应，请稍后再试或联系技术支持。</source>
        <translation>❌ Réponse JSON non valide. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>❌ Manifest下载错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Erreur de téléchargement du manifeste : %1. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>❌ manifest JSON异常，请稍后再试或联系技术支持。</source>
        <translation>❌ JSON du manifeste incorrect. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>没有适用于该平台的软件包: %1,请联系开发人员获取支持。</source>
        <translation>Aucun paquet pour cette plateforme : %1. Contactez les développeurs pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <source>❌ Manifest路径为空，请稍后再试或联系技术支持。</source>
        <translation>❌ Le chemin du manifeste est vide. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。</source>
        <translation>❌ Échec de la recherche de mises à jour après plusieurs tentatives. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>❌ 下载URL为空，请稍后再试或联系技术支持。</source>
        <translation>❌ L&apos;URL de téléchargement est vide. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>❌ 无法写入文件，请检查文件权限或联系技术支持。</source>
        <translation>❌ Impossible d&apos;écrire le fichier. Vérifiez les droits d&apos;accès ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>开始下载更新包...</source>
        <translation>Téléchargement du paquet de mise à jour...</translation>
    </message>
    <message>
        <source>❌ 下载错误%1，请稍后再试或联系技术支持。</source>
        <translation>❌ Erreur de téléchargement : %1. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>❌ HTTP错误：%1，请稍后再试或联系技术支持。</source>
        <translation>❌ Erreur HTTP : %1. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。</source>
        <translation>Échec de la vérification de la somme de contrôle ! Attendue : %1, obtenue : %2. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>✅ 下载更新文件成功！</source>
        <translation>✅ Fichier de mise à jour téléchargé !</translation>
    </message>
    <message>
        <source>文件路径：%1</source>
        <translation>Chemin du fichier : %1</translation>
    </message>
    <message>
        <source>❌ 未找到更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Programme de mise à jour introuvable : %1. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Impossible de lancer le programme de mise à jour : %1. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。</source>
        <translation>❌ Le paquet de mise à jour a été refusé : il n&apos;a pas de somme de contrôle signée. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>❌ 更新地址必须使用 https: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Les adresses de mise à jour doivent utiliser https : %1. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Les informations de mise à jour n&apos;ont pas de signature valide et ont été refusées : %1. Réessayez plus tard ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <source>❌ 更新信息超过 %1 KB，已拒绝: %2，请稍后再试或联系技术支持。</source>
        <translation>❌ Les informations de mise à jour dépassent %1 Ko et ont été refusées : %2. Veuillez réessayer plus tard ou contacter le support.</translation>
    </message>
    <message>
        <source>❌ 更新包超过 %1 字节，已停止下载，请稍后再试或联系技术支持。</source>
        <translation>❌ Le paquet de mise à jour dépasse %1 octets ; le téléchargement a été arrêté. Veuillez réessayer plus tard ou contacter le support.</translation>
    </message>
    <message>
        <source>正在下载 %1 (%2)</source>
        <translation>Téléchargement : %1 (%2)</translation>
    </message>
    <message>
        <source>正在下载 %1% (%2/%3, %4)</source>
        <translation>Téléchargement : %1 % (%2/%3, %4)</translation>
    </message>
</context>
<context>
    <name>configDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Paramètres de la connexion actuelle</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Paramètres de connexion par défaut</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>Nom de la connexion :</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>主题:</source>
        <translation>Thème :</translation>
    </message>
    <message>
        <source>字体大小:</source>
        <translation>Taille de police :</translation>
    </message>
    <message>
        <source>发送命令:</source>
        <translation>Envoi de commande :</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>连接名称不能为空，请输入连接名称！</source>
        <translation>Le nom de la connexion est obligatoire. Veuillez saisir un nom !</translation>
    </message>
    <message>
        <source>关闭已连接的会话前询问</source>
        <translation>Demander avant de fermer les sessions connectées</translation>
    </message>
    <message>
        <source>断线后自动重新连接</source>
        <translation>Se reconnecter automatiquement après une coupure</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>保活间隔（秒）:</source>
        <translation>Intervalle keepalive (s) :</translation>
    </message>
    <message>
        <source>选中即复制，鼠标中键粘贴</source>
        <translation>Copier à la sélection, coller avec le bouton du milieu</translation>
    </message>
    <message>
        <source>字体:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>Connexion :</translation>
    </message>
    <message>
        <source>同时传输的文件数:</source>
        <translation>Fichiers transférés en même temps :</translation>
    </message>
    <message>
        <source>传输窗口“用编辑器打开”远程文件时运行的命令，例如 gedit {file}。{file} 代表本地副本，命令中没有 {file} 时副本加在末尾；含空格的部分用双引号括起来。留空则用 xdg-open。</source>
        <translation>La commande que la fenêtre de transfert lance pour « Ouvrir avec l’éditeur » sur un fichier distant, par exemple gedit {file}. {file} représente la copie locale ; sans {file}, la copie est ajoutée à la fin. Mettez entre guillemets doubles les parties qui contiennent des espaces. Vide : xdg-open.</translation>
    </message>
    <message>
        <source>编辑器命令:</source>
        <translation>Commande de l’éditeur :</translation>
    </message>
</context>
<context>
    <name>sftpDialog</name>
    <message>
        <source>本地路径</source>
        <translation>Chemin local</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>远程路径</source>
        <translation>Chemin distant</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>刷新远端文件</source>
        <translation>Actualiser les fichiers distants</translation>
    </message>
    <message>
        <source>刷新本地文件</source>
        <translation>Actualiser les fichiers locaux</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>Fichiers locaux</translation>
    </message>
    <message>
        <source>SFTP连接失败：%1</source>
        <translation>Échec de la connexion SFTP : %1</translation>
    </message>
    <message>
        <source>已跳过不安全的远程文件名（%1）：%2</source>
        <translation>Noms de fichiers distants non sûrs ignorés (%1) : %2</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>切换本地目录：%1</source>
        <translation>Dossier local : %1</translation>
    </message>
    <message>
        <source>上传 %1 到 %2</source>
        <translation>Envoi de %1 vers %2</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Droits</translation>
    </message>
    <message>
        <source>切换远程目录：%1</source>
        <translation>Dossier distant : %1</translation>
    </message>
    <message>
        <source>下载: %1 -&gt; %2</source>
        <translation>Téléchargement : %1 -&gt; %2</translation>
    </message>
    <message>
        <source>暂时不支持从外部拖拽远程文件，请双击要上传的文件或者是点击上传按钮</source>
        <translation>Le glisser-déposer de fichiers distants depuis l&apos;extérieur n&apos;est pas encore pris en charge ; double-cliquez sur le fichier à envoyer ou cliquez sur le bouton Envoyer</translation>
    </message>
    <message>
        <source>上传任务启动失败: %1</source>
        <translation>Impossible de lancer l&apos;envoi : %1</translation>
    </message>
    <message>
        <source>传输队列</source>
        <translation>File de transfert</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>目的地址</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>传输速度</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>État</translation>
    </message>
    <message>
        <source>准备中</source>
        <translation>En préparation</translation>
    </message>
    <message>
        <source>传输中</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>Afficher les fichiers cachés</translation>
    </message>
    <message>
        <source>已拒绝下载 %1：这个名称不能用作本地文件名</source>
        <translation>Téléchargement de %1 refusé : ce nom ne peut pas servir de nom de fichier local</translation>
    </message>
    <message>
        <source>传输失败：%1（%2）</source>
        <translation>Échec du transfert : %1 (%2)</translation>
    </message>
    <message>
        <source>取消传输</source>
        <translation>Annuler le transfert</translation>
    </message>
    <message>
        <source>正在取消</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>目标位置已有同名文件：
%1</source>
        <translation>Un fichier de ce nom existe déjà à destination :
%1</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>全部应用</source>
        <translation>Appliquer à tous</translation>
    </message>
    <message>
        <source>传输尚未完成</source>
        <translation>Transferts en cours</translation>
    </message>
    <message>
        <source>还有 %1 个传输没有完成。关闭窗口会取消它们。</source>
        <translation>%1 transfert(s) ne sont pas terminés. Fermer la fenêtre les annule.</translation>
    </message>
    <message>
        <source>取消传输并关闭</source>
        <translation>Annuler et fermer</translation>
    </message>
    <message>
        <source>继续传输</source>
        <translation>Continuer le transfert</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>远程文件夹 %1 未能完整列出，显示的条目不全</source>
        <translation>Le dossier distant %1 n&apos;a pas pu être listé entièrement ; les entrées affichées sont incomplètes</translation>
    </message>
    <message>
        <source>未完成的传输</source>
        <translation>Transferts inachevés</translation>
    </message>
    <message>
        <source>上次有 %1 个传输没有完成。现在继续吗？</source>
        <translation>%1 transferts ne se sont pas terminés la dernière fois. Les reprendre maintenant ?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>属性 - %1</source>
        <translation>Propriétés - %1</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>符号链接（指向%1）</source>
        <translation>Lien symbolique (vers : %1)</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>修改时间：</source>
        <translation>Modifié :</translation>
    </message>
    <message>
        <source>访问时间：</source>
        <translation>Consulté :</translation>
    </message>
    <message>
        <source>所有者：</source>
        <translation>Propriétaire :</translation>
    </message>
    <message>
        <source>组：</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>组</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>其他人</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>八进制：</source>
        <translation>Octal :</translation>
    </message>
    <message>
        <source>符号链接</source>
        <translation>Lien symbolique</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>已创建 %1</source>
        <translation>%1 créé</translation>
    </message>
    <message>
        <source>无法创建 %1</source>
        <translation>Impossible de créer %1</translation>
    </message>
    <message>
        <source>已修改 %1 的权限</source>
        <translation>Droits de %1 modifiés</translation>
    </message>
    <message>
        <source>服务器拒绝修改 %1 的权限</source>
        <translation>Le serveur a refusé de modifier les droits de %1</translation>
    </message>
    <message>
        <source>“%1”不能用作名称</source>
        <translation>« %1 » ne peut pas servir de nom</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>清除已完成</source>
        <translation>Effacer les terminés</translation>
    </message>
    <message>
        <source>已拒绝打开 %1：这个名称不能用作本地文件名</source>
        <translation>Ouverture de %1 refusée : ce nom ne peut pas servir de nom de fichier local</translation>
    </message>
    <message>
        <source>无法创建存放 %1 的临时文件夹</source>
        <translation>Impossible de créer le dossier temporaire pour %1</translation>
    </message>
    <message>
        <source>正在打开 %1</source>
        <translation>Ouverture de %1</translation>
    </message>
    <message>
        <source>无法打开 %1：服务器上读不到这个文件</source>
        <translation>Impossible d’ouvrir %1 : le serveur ne permet pas de lire ce fichier</translation>
    </message>
    <message>
        <source>已上传 %1</source>
        <translation>%1 envoyé</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>Impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>本地副本已换成服务器上的 %1</source>
        <translation>La copie locale a été remplacée par %1 du serveur</translation>
    </message>
    <message>
        <source>无法取回 %1：%2</source>
        <translation>Impossible de récupérer %1 à nouveau : %2</translation>
    </message>
    <message>
        <source>上传 %1 失败：%2</source>
        <translation>Échec de l’envoi de %1 : %2</translation>
    </message>
    <message>
        <source>无法读取 %1 的本地副本</source>
        <translation>Impossible de lire la copie locale de %1</translation>
    </message>
    <message>
        <source>远程文件已被修改</source>
        <translation>Fichier distant modifié</translation>
    </message>
    <message>
        <source>服务器上的 %1 在打开之后被修改过。
要用编辑器保存的内容覆盖它吗？</source>
        <translation>%1 a été modifié sur le serveur après son ouverture.
L’écraser avec ce que l’éditeur a enregistré ?</translation>
    </message>
    <message>
        <source>覆盖远程文件</source>
        <translation>Écraser le fichier distant</translation>
    </message>
    <message>
        <source>保留远程文件</source>
        <translation>Garder le fichier distant</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>没有上传 %1：服务器上的文件已被修改</source>
        <translation>%1 n’a pas été envoyé : le fichier sur le serveur a été modifié</translation>
    </message>
    <message>
        <source>无法启动编辑器：%1</source>
        <translation>Impossible de lancer l’éditeur : %1</translation>
    </message>
    <message>
        <source>已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口</source>
        <translation>%1 est ouvert dans l’éditeur ; chaque enregistrement est envoyé jusqu’à la fermeture de cette fenêtre</translation>
    </message>
    <message>
        <source>用编辑器打开</source>
        <translation>Ouvrir avec l’éditeur</translation>
    </message>
    <message>
        <source>正在上传 %1 的最后一次保存，完成后关闭窗口</source>
        <translation>Envoi du dernier enregistrement de %1 ; la fenêtre se fermera ensuite</translation>
    </message>
    <message>
        <source>无法保留 %1 的本地副本</source>
        <translation>Impossible de conserver la copie locale de %1</translation>
    </message>
    <message>
        <source>%1 的修改没有上传，已保存在 %2</source>
        <translation>Les modifications de %1 n’ont pas été envoyées ; elles ont été enregistrées dans %2</translation>
    </message>
    <message>
        <source>修改没有上传</source>
        <translation>Modifications non envoyées</translation>
    </message>
    <message>
        <source>编辑器中的这些修改没有上传到服务器，已保存在本机：
%1</source>
        <translation>Ces modifications faites dans l’éditeur n’ont pas atteint le serveur et ont été enregistrées sur cet ordinateur :
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>从编辑器保存到 %1</source>
        <translation>Enregistré depuis l’éditeur vers %1</translation>
    </message>
    <message>
        <source>编辑器中的副本换成服务器上的内容</source>
        <translation>Remplacer la copie de l’éditeur par le contenu du serveur</translation>
    </message>
</context>
<context>
    <name>sshInitDialog</name>
    <message>
        <source>例如：192.168.1.10</source>
        <translation>p. ex. 192.168.1.10</translation>
    </message>
    <message>
        <source>默认 22</source>
        <translation>Par défaut 22</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>主机和用户名不能为空！</source>
        <translation>L&apos;hôte et le nom d&apos;utilisateur sont obligatoires !</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>Connexion :</translation>
    </message>
    <message>
        <source>登录成功后保存为会话</source>
        <translation>Enregistrer comme session après une connexion réussie</translation>
    </message>
    <message>
        <source>跳板机与端口转发</source>
        <translation>Hôtes de rebond et redirections de ports</translation>
    </message>
</context>
</TS>
