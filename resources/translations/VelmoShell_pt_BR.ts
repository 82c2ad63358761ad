<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 VelmoShell</source>
        <translation>Sobre o VelmoShell</translation>
    </message>
    <message>
        <source>安全的终端连接管理软件</source>
        <translation>Software seguro de gerenciamento de conexões de terminal</translation>
    </message>
    <message>
        <source>用户许可协议</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>开源组件声明</source>
        <translation>Avisos de componentes de código aberto</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>版本: %1</source>
        <translation>Versão: %1</translation>
    </message>
</context>
<context>
    <name>BackupPassphraseDialog</name>
    <message>
        <source>备份口令</source>
        <translation>Frase secreta do backup</translation>
    </message>
    <message>
        <source>备份中的会话密码、密钥密码短语和密钥文件路径将由这个口令保护。在任何电脑上，只有知道口令才能导入它们。</source>
        <translation>As senhas das sessões, as frases secretas das chaves e os caminhos dos arquivos de chave do backup serão protegidos por esta frase secreta. Em qualquer computador, só poderão ser importados com ela.</translation>
    </message>
    <message>
        <source>这个备份中的会话密码、密钥密码短语和密钥文件路径受口令保护。请输入导出时设置的口令。</source>
        <translation>As senhas das sessões, as frases secretas das chaves e os caminhos dos arquivos de chave deste backup estão protegidos por uma frase secreta. Digite a frase definida ao exportá-lo.</translation>
    </message>
    <message>
        <source>口令：</source>
        <translation>Frase secreta:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>导出时不含已保存的密码</source>
        <translation>Exportar sem as senhas salvas</translation>
    </message>
    <message>
        <source>导入时不含已保存的密码</source>
        <translation>Importar sem as senhas salvas</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>口令不能为空。</source>
        <translation>A frase secreta não pode ficar vazia.</translation>
    </message>
    <message>
        <source>两次输入的口令不一致。</source>
        <translation>As duas frases secretas não coincidem.</translation>
    </message>
    <message>
        <source>备份口令不正确，未导入任何内容。</source>
        <translation>A frase secreta do backup está incorreta; nada foi importado.</translation>
    </message>
    <message>
        <source>备份中受保护的部分已损坏，未导入任何内容。</source>
        <translation>A parte protegida do backup está danificada; nada foi importado.</translation>
    </message>
    <message>
        <source>这个备份是旧格式，备份文件本身就能解开其中保存的密码，不宜继续保存。导入已完成；请删除这个文件，需要时重新导出一份受口令保护的备份。</source>
        <translation>Este backup está no formato antigo: o arquivo sozinho abre as senhas salvas nele, então não é seguro guardá-lo. A importação foi concluída; apague este arquivo e, quando precisar, exporte um novo backup protegido por uma frase secreta.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Seguir o sistema</translation>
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
        <translation>Exportar configuração</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importar configuração</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>是否覆盖当前配置？</source>
        <translation>Substituir a configuração atual?</translation>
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
        <translation>Endereço já em uso</translation>
    </message>
    <message>
        <source>无法使用该地址</source>
        <translation>Não é possível usar esse endereço</translation>
    </message>
    <message>
        <source>权限不足</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>Conexão recusada</translation>
    </message>
    <message>
        <source>连接被对方重置</source>
        <translation>Conexão redefinida pelo outro lado</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>Tempo de conexão esgotado</translation>
    </message>
    <message>
        <source>网络不可达</source>
        <translation>Rede inacessível</translation>
    </message>
    <message>
        <source>主机不可达</source>
        <translation>Host inacessível</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>Arquivo ou diretório inexistente</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>É um diretório</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Sem espaço no dispositivo</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>找不到该主机名</source>
        <translation>Nome de host não encontrado</translation>
    </message>
    <message>
        <source>暂时无法解析主机名</source>
        <translation>Não é possível resolver o nome de host no momento</translation>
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
        <translation>Senha de %1:</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Senha incorreta, tente novamente.</translation>
    </message>
    <message>
        <source>密钥 %1 的密码短语：</source>
        <translation>Frase secreta da chave %1:</translation>
    </message>
    <message>
        <source>密码短语错误，请重新输入。</source>
        <translation>Frase secreta incorreta, tente novamente.</translation>
    </message>
    <message>
        <source>回答未被接受，请重新输入。</source>
        <translation>As respostas não foram aceitas, tente novamente.</translation>
    </message>
    <message>
        <source>保存密码短语</source>
        <translation>Salvar frase secreta</translation>
    </message>
    <message>
        <source>保存密码</source>
        <translation>Salvar senha</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Enviar comando para a janela atual</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>SSH指纹验证</source>
        <translation>Verificação da impressão digital SSH</translation>
    </message>
    <message>
        <source>警告：%1 的主机密钥已改变！</source>
        <translation>Aviso: a chave de host de %1 mudou!</translation>
    </message>
    <message>
        <source>未知的地址: %1</source>
        <translation>Host desconhecido: %1</translation>
    </message>
    <message>
        <source>指纹:%1</source>
        <translation>Impressão digital: %1</translation>
    </message>
    <message>
        <source>接受一次</source>
        <translation>Aceitar uma vez</translation>
    </message>
    <message>
        <source>信任并保存</source>
        <translation>Confiar e salvar</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>新建连接(&amp;N)</source>
        <translation>&amp;Nova conexão</translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation>Nova conexão</translation>
    </message>
    <message>
        <source>创建一个新的连接.</source>
        <translation>Criar uma nova conexão.</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>Exportar configuração</translation>
    </message>
    <message>
        <source>导出已有的连接和配置.</source>
        <translation>Exportar as conexões e configurações existentes.</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importar configuração</translation>
    </message>
    <message>
        <source>导入配置至VelmoShell.</source>
        <translation>Importar uma configuração para o VelmoShell.</translation>
    </message>
    <message>
        <source>日志留存</source>
        <translation>Log da sessão</translation>
    </message>
    <message>
        <source>留存后续终端输入和输出.</source>
        <translation>Registrar a partir de agora a entrada e a saída do terminal.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>退出Velmoconsole应用程序.</source>
        <translation>Sair do aplicativo VelmoShell.</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>拷贝已选择的文本.</source>
        <translation>Copiar o texto selecionado.</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>粘贴已选择的文本到光标处.</source>
        <translation>Colar o texto selecionado na posição do cursor.</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Copiar e colar</translation>
    </message>
    <message>
        <source>拷贝已选择的文本并粘贴到光标.</source>
        <translation>Copiar o texto selecionado e colá-lo na posição do cursor.</translation>
    </message>
    <message>
        <source>全选/取消全选</source>
        <translation>Selecionar tudo/nada</translation>
    </message>
    <message>
        <source>选择当前窗口所有文本或者取消选择当前窗口所有文本.</source>
        <translation>Selecionar todo o texto da janela atual ou desfazer a seleção.</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Limpar o buffer</translation>
    </message>
    <message>
        <source>清空缓冲区内容.</source>
        <translation>Limpar o conteúdo do buffer.</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Limpar tela</translation>
    </message>
    <message>
        <source>清空屏幕显示内容.</source>
        <translation>Limpar o conteúdo exibido na tela.</translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>控制菜单栏是否显示.</source>
        <translation>Mostrar ou ocultar a barra de menus.</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>控制工具栏是否显示.</source>
        <translation>Mostrar ou ocultar a barra de ferramentas.</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Gerenciador de conexões</translation>
    </message>
    <message>
        <source>进行连接管理.</source>
        <translation>Gerenciar as conexões.</translation>
    </message>
    <message>
        <source>命令窗口</source>
        <translation>Janela de comandos</translation>
    </message>
    <message>
        <source>控制命令窗口是否显示.</source>
        <translation>Mostrar ou ocultar a janela de comandos.</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Configurações da conexão atual</translation>
    </message>
    <message>
        <source>修改当前连接配置.</source>
        <translation>Alterar as configurações da conexão atual.</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Configurações de conexão padrão</translation>
    </message>
    <message>
        <source>修改默认连接配置.</source>
        <translation>Alterar as configurações de conexão padrão.</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Configurações globais</translation>
    </message>
    <message>
        <source>修改全局配置.</source>
        <translation>Alterar as configurações globais.</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Abas</translation>
    </message>
    <message>
        <source>控制标签是否展示.</source>
        <translation>Mostrar ou ocultar as abas.</translation>
    </message>
    <message>
        <source>垂直平铺</source>
        <translation>Organizar verticalmente</translation>
    </message>
    <message>
        <source>配置连接窗口为垂直平铺.</source>
        <translation>Organizar as janelas de conexão verticalmente.</translation>
    </message>
    <message>
        <source>水平平铺</source>
        <translation>Organizar horizontalmente</translation>
    </message>
    <message>
        <source>配置连接窗口为水平平铺.</source>
        <translation>Organizar as janelas de conexão horizontalmente.</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>程序帮助说明文档.</source>
        <translation>Documentação de ajuda do programa.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>检查软件更新.</source>
        <translation>Verificar atualizações do software.</translation>
    </message>
    <message>
        <source>关于维尔莫终端</source>
        <translation>Sobre o VelmoShell</translation>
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
        <translation>Enviar arquivos</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Conexão encerrada</translation>
    </message>
    <message>
        <source>服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。
新指纹: %1</source>
        <translation>A chave enviada pelo servidor é diferente da impressão digital salva. Alguém pode estar interceptando esta conexão.
Nova impressão digital: %1</translation>
    </message>
    <message>
        <source>正在连接 %1@%2:%3 ...</source>
        <translation>Conectando a %1@%2:%3 ...</translation>
    </message>
    <message>
        <source>启动更新程序...</source>
        <translation>Iniciando o atualizador...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal未打开，无法操作日志！</source>
        <translation>Nenhum terminal aberto, não é possível gerenciar o log!</translation>
    </message>
    <message>
        <source>连接异常，无法操作日志！</source>
        <translation>Erro na conexão, não é possível gerenciar o log!</translation>
    </message>
    <message>
        <source>Terminal未打开，无法打开对应sftp窗口！</source>
        <translation>Nenhum terminal aberto, não é possível abrir a janela SFTP correspondente!</translation>
    </message>
    <message>
        <source>连接异常，无法打开对应sftp窗口！</source>
        <translation>Erro na conexão, não é possível abrir a janela SFTP correspondente!</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即前往更新？</source>
        <translation>Uma nova versão está disponível. Atualizar agora?</translation>
    </message>
    <message>
        <source>去更新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>Confirmar fechamento</translation>
    </message>
    <message>
        <source>仍有 %1 个会话处于连接状态，确定要退出吗？</source>
        <translation>Ainda há %1 sessão(ões) conectada(s). Sair mesmo assim?</translation>
    </message>
    <message>
        <source>此会话仍处于连接状态，确定要关闭吗？</source>
        <translation>Esta sessão ainda está conectada. Fechar mesmo assim?</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>不再询问</source>
        <translation>Não perguntar novamente</translation>
    </message>
    <message>
        <source>%1 秒后自动重新连接，按 Enter 键立即重新连接</source>
        <translation>Reconectando automaticamente em %1 s; pressione Enter para reconectar agora</translation>
    </message>
    <message>
        <source>按 Enter 键重新连接</source>
        <translation>Pressione Enter para reconectar</translation>
    </message>
    <message>
        <source>维尔莫终端</source>
        <translation>Terminal Velmo</translation>
    </message>
    <message>
        <source>双击左侧的会话即可连接，或者：</source>
        <translation>Clique duas vezes em uma sessão à esquerda para conectar, ou:</translation>
    </message>
    <message>
        <source>配置已导入：%1 个会话，%2 个文件夹。</source>
        <translation>Configuração importada: %1 sessões, %2 pastas.</translation>
    </message>
    <message>
        <source>隧道...</source>
        <translation>Túneis...</translation>
    </message>
    <message>
        <source>当前连接的端口转发及其状态</source>
        <translation>Os redirecionamentos de portas da conexão atual e seu estado</translation>
    </message>
    <message>
        <source>隧道</source>
        <translation>Túneis</translation>
    </message>
    <message>
        <source>请先打开一个连接。</source>
        <translation>Abra uma conexão primeiro.</translation>
    </message>
    <message>
        <source>广播输入：%1 个终端接收</source>
        <translation>Transmissão de entrada, terminais receptores: %1</translation>
    </message>
    <message>
        <source>停止广播</source>
        <translation>Parar transmissão</translation>
    </message>
    <message>
        <source>“%1”已断开，不再接收广播</source>
        <translation>&quot;%1&quot; foi desconectado e não recebe mais a transmissão</translation>
    </message>
    <message>
        <source>本地终端</source>
        <translation>Terminal local</translation>
    </message>
    <message>
        <source>在本机打开一个登录 shell.</source>
        <translation>Abre um shell de login neste computador.</translation>
    </message>
    <message>
        <source>广播输入</source>
        <translation>Transmitir entrada</translation>
    </message>
    <message>
        <source>广播输入 (Ctrl+Shift+B)</source>
        <translation>Transmitir entrada (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>在一个终端中输入的内容同时发送到所有接收广播的终端.</source>
        <translation>O que é digitado em um terminal vai ao mesmo tempo para todos os terminais receptores.</translation>
    </message>
    <message>
        <source>本地终端没有文件传输窗口。</source>
        <translation>Um terminal local não tem janela de transferência de arquivos.</translation>
    </message>
    <message>
        <source>无法启动 shell %1：%2</source>
        <translation>Não foi possível iniciar o shell %1: %2</translation>
    </message>
    <message>
        <source>shell 以状态 %1 退出</source>
        <translation>O shell terminou com o status %1</translation>
    </message>
    <message>
        <source>本地 shell 已退出</source>
        <translation>O shell local foi encerrado</translation>
    </message>
    <message>
        <source>按 Enter 键重新启动 shell</source>
        <translation>Pressione Enter para reiniciar o shell</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Comandos salvos</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>Não foi possível salvar %1 sessões: %2</translation>
    </message>
    <message>
        <source>锁定已保存的密码</source>
        <translation>Bloquear as senhas salvas</translation>
    </message>
    <message>
        <source>从内存中清除主密钥，下次需要时再询问.</source>
        <translation>Apaga a chave mestra da memória; ela será pedida de novo quando for necessária.</translation>
    </message>
    <message>
        <source>主密码…</source>
        <translation>Senha mestra…</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Senha mestra</translation>
    </message>
    <message>
        <source>设置或更改保护已保存密码的主密码.</source>
        <translation>Define ou altera a senha mestra que protege as senhas salvas.</translation>
    </message>
    <message>
        <source>本地终端没有隧道。</source>
        <translation>Um terminal local não tem túneis.</translation>
    </message>
</context>
<context>
    <name>MasterKeyDialog</name>
    <message>
        <source>主密码保护已保存的会话密码、密钥密码短语和密钥文件路径。请输入主密码以使用它们。</source>
        <translation>A senha mestra protege as senhas das sessões, as frases secretas das chaves e os caminhos dos arquivos de chave salvos. Digite-a para usá-los.</translation>
    </message>
    <message>
        <source>没有可用的桌面密钥环。请设置一个主密码来保护已保存的会话密码、密钥密码短语和密钥文件路径。每次启动时会询问一次。</source>
        <translation>Nenhum chaveiro da área de trabalho está disponível. Defina uma senha mestra para proteger as senhas das sessões, as frases secretas das chaves e os caminhos dos arquivos de chave salvos. Ela será pedida uma vez a cada início.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将移出设置文件。没有可用的桌面密钥环，请设置一个主密码来保护它。每次启动时会询问一次。</source>
        <translation>A chave mestra que protege as senhas salvas vai sair do arquivo de configurações. Nenhum chaveiro da área de trabalho está disponível; defina uma senha mestra para protegê-la. Ela será pedida uma vez a cada início.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将不再保存在桌面密钥环中，而由主密码保护。每次启动时会询问一次。</source>
        <translation>A chave mestra que protege as senhas salvas deixará de ficar no chaveiro da área de trabalho e passará a ser protegida por uma senha mestra. Ela será pedida uma vez a cada início.</translation>
    </message>
    <message>
        <source>请输入当前主密码和新主密码。会话文件不会改动。</source>
        <translation>Digite a senha mestra atual e a nova. Os arquivos de sessão não são alterados.</translation>
    </message>
    <message>
        <source>请设置新的主密码。之前保存的密码已无法恢复。</source>
        <translation>Defina uma nova senha mestra. As senhas salvas antes não podem ser recuperadas.</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>Senha mestra</translation>
    </message>
    <message>
        <source>主密码：</source>
        <translation>Senha mestra:</translation>
    </message>
    <message>
        <source>当前主密码：</source>
        <translation>Senha mestra atual:</translation>
    </message>
    <message>
        <source>新主密码：</source>
        <translation>Nova senha mestra:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>忘记主密码…</source>
        <translation>Esqueci a senha mestra…</translation>
    </message>
    <message>
        <source>主密码不能为空。</source>
        <translation>A senha mestra não pode ficar vazia.</translation>
    </message>
    <message>
        <source>两次输入的主密码不一致。</source>
        <translation>As duas senhas mestras não coincidem.</translation>
    </message>
    <message>
        <source>没有主密码就无法打开已保存的会话密码、密钥密码短语和密钥文件路径，它们将会丢失；会话本身会保留。

要设置新的主密码并从头开始吗？</source>
        <translation>Sem a senha mestra, as senhas das sessões, as frases secretas das chaves e os caminhos dos arquivos de chave salvos não podem ser abertos e serão perdidos; as sessões em si permanecem.

Definir uma nova senha mestra e recomeçar?</translation>
    </message>
    <message>
        <source>主密码不正确。</source>
        <translation>A senha mestra está incorreta.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：它可能已被锁定，也可能已丢失这个主密钥。若已锁定，请解锁后重新启动本程序。

若已丢失，已保存的会话密码、密钥密码短语和密钥文件路径无法恢复，会话本身会保留。要用新的主密钥从头开始吗？</source>
        <translation>O chaveiro da área de trabalho não entregou a chave mestra que protege as senhas salvas: ele pode estar bloqueado ou ter perdido esta chave. Se estiver bloqueado, desbloqueie-o e inicie este programa de novo.

Se ela foi perdida, as senhas das sessões, as frases secretas das chaves e os caminhos dos arquivos de chave salvos não podem ser recuperados; as sessões em si permanecem. Recomeçar com uma nova chave mestra?</translation>
    </message>
    <message>
        <source>无法保存保护密码的主密钥：%1
本次运行中不会保存新的密码。</source>
        <translation>Não foi possível guardar a chave mestra que protege as senhas: %1
Nenhuma senha nova será salva nesta execução.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：%1
本次运行中已保存的密码不可用，会话本身不受影响。</source>
        <translation>O chaveiro da área de trabalho não entregou a chave mestra que protege as senhas salvas: %1
As senhas salvas ficam indisponíveis nesta execução; as sessões em si não são afetadas.</translation>
    </message>
    <message>
        <source>无法把主密钥移出设置文件：%1
主密钥仍留在原处，已保存的密码照常可用。下次启动时会再试一次。</source>
        <translation>Não foi possível tirar a chave mestra do arquivo de configurações: %1
A chave mestra continua onde estava e as senhas salvas funcionam como antes. O próximo início tentará de novo.</translation>
    </message>
    <message>
        <source>保存主密钥的文件已损坏：%1
已保存的密码本次不可用，文件未被改动。</source>
        <translation>O arquivo que guarda a chave mestra está danificado: %1
As senhas salvas ficam indisponíveis desta vez; o arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
</context>
<context>
    <name>PortForwarder</name>
    <message>
        <source>无法监听 %1:%2：%3</source>
        <translation>não é possível escutar em %1:%2: %3</translation>
    </message>
    <message>
        <source>服务器拒绝在 %1:%2 监听（可能禁用了端口转发）</source>
        <translation>o servidor recusou escutar em %1:%2 (o redirecionamento de portas pode estar desativado)</translation>
    </message>
    <message>
        <source>服务器无法在 %1:%2 监听：%3</source>
        <translation>o servidor não pode escutar em %1:%2: %3</translation>
    </message>
    <message>
        <source>无法连接到 %1:%2：%3</source>
        <translation>não é possível conectar a %1:%2: %3</translation>
    </message>
    <message>
        <source>SOCKS 请求无效：%1</source>
        <translation>solicitação SOCKS inválida: %1</translation>
    </message>
    <message>
        <source>服务器无法连接到 %1:%2：%3</source>
        <translation>o servidor não consegue conectar a %1:%2: %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Unable to load document.</source>
        <translation>Não foi possível carregar o documento.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SavedCommandsPanel</name>
    <message>
        <source>新建</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>发送到当前终端</source>
        <translation>Enviar ao terminal atual</translation>
    </message>
    <message>
        <source>发送到广播终端</source>
        <translation>Enviar aos terminais da transmissão</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>Comandos salvos</translation>
    </message>
    <message>
        <source>用 {{名称}} 标出发送前要填写的部分，例如 tail -n 100 {{文件}}</source>
        <translation>Marque com {{nome}} o que preencher antes de enviar, p. ex. tail -n 100 {{arquivo}}</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>名称和命令都不能为空。</source>
        <translation>Nome e comando não podem ficar vazios.</translation>
    </message>
    <message>
        <source>发送前请填写：</source>
        <translation>Preencha antes de enviar:</translation>
    </message>
    <message>
        <source>还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。</source>
        <translation>Ainda não há comandos salvos. Clique em “Novo” para salvar um comando usado com frequência; depois, clique duas vezes nele para enviá-lo ao terminal.</translation>
    </message>
</context>
<context>
    <name>SessionAuthFields</name>
    <message>
        <source>自动（代理、密钥、密码）</source>
        <translation>Automático (agente, chaves, senha)</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>密钥文件</source>
        <translation>Arquivo de chave</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>选择私钥文件</source>
        <translation>Escolher um arquivo de chave privada</translation>
    </message>
    <message>
        <source>私钥文件路径</source>
        <translation>Caminho do arquivo de chave privada</translation>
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
        <translation>Excluir a sessão?</translation>
    </message>
    <message>
        <source>重命名文件夹</source>
        <translation>Renomear pasta</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>删除此文件夹和所有内部会话？</source>
        <translation>Excluir esta pasta e todas as sessões dentro dela?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>Não foi possível criar a pasta</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>Conexões</translation>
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
        <translation>Excluir</translation>
    </message>
    <message>
        <source>删除文件夹</source>
        <translation>Excluir pasta</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>Nova sessão</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>从 ~/.ssh/config 导入</source>
        <translation>Importar de ~/.ssh/config</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>已从 ~/.ssh/config 导入 %1 个会话到文件夹 %2。</source>
        <translation>%1 sessões importadas de ~/.ssh/config para a pasta %2.</translation>
    </message>
    <message>
        <source>无法移动</source>
        <translation>Não é possível mover</translation>
    </message>
    <message>
        <source>目标位置已有同名项目，或文件无法移动，以下项目留在原处：
%1</source>
        <translation>O destino já contém um item com o mesmo nome ou o arquivo não pôde ser movido. Estes itens ficam onde estavam:
%1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>此文件夹中已有名为 %1 的会话。</source>
        <translation>Esta pasta já tem uma sessão chamada %1.</translation>
    </message>
    <message>
        <source>会话名称“%1”太长（最多 %2 字节），会话未保存。</source>
        <translation>O nome da sessão &quot;%1&quot; é longo demais (no máximo %2 bytes); a sessão não foi salva.</translation>
    </message>
    <message>
        <source>无法保存会话“%1”。</source>
        <translation>Não foi possível salvar a sessão &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>正在从 ~/.ssh/config 导入会话…</source>
        <translation>Importando sessões de ~/.ssh/config…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>Não foi possível salvar %1 sessões: %2</translation>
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
        <translation>nome da sessão ou usuário@host:porta, vários em ordem separados por vírgulas</translation>
    </message>
    <message>
        <source>端口转发：</source>
        <translation>Redirecionamentos de portas:</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>监听地址</source>
        <translation>Endereço de escuta</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Porta de escuta</translation>
    </message>
    <message>
        <source>目标主机</source>
        <translation>Host de destino</translation>
    </message>
    <message>
        <source>目标端口</source>
        <translation>Porta de destino</translation>
    </message>
    <message>
        <source>添加转发</source>
        <translation>Adicionar redirecionamento</translation>
    </message>
    <message>
        <source>删除转发</source>
        <translation>Remover redirecionamento</translation>
    </message>
    <message>
        <source>X11 转发（远程图形程序显示在本机）</source>
        <translation>Redirecionamento X11 (programas gráficos remotos aparecem nesta máquina)</translation>
    </message>
    <message>
        <source>只转发端口，不打开终端</source>
        <translation>Apenas redirecionar portas, sem abrir terminal</translation>
    </message>
    <message>
        <source>端口转发</source>
        <translation>Redirecionamentos de portas</translation>
    </message>
    <message>
        <source>第 %1 行的端口转发不完整或端口无效。</source>
        <translation>O redirecionamento da linha %1 está incompleto ou tem uma porta inválida.</translation>
    </message>
    <message>
        <source>转发 %1 将在 %2 上监听，其他计算机也可能通过它连接。仍要这样设置吗？</source>
        <translation>O redirecionamento %1 vai escutar em %2, onde outros computadores também podem se conectar por ele. Configurar assim mesmo?</translation>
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
        <translation>SOCKS dinâmico (-D)</translation>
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
        <translation>Conexão: %1</translation>
    </message>
</context>
<context>
    <name>SftpWorker</name>
    <message>
        <source>无法连接到 %1:%2</source>
        <translation>Não foi possível conectar a %1:%2</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>A chave de host não foi aceita</translation>
    </message>
    <message>
        <source>SFTP连接无效</source>
        <translation>Conexão SFTP inválida</translation>
    </message>
    <message>
        <source>本地文件不存在</source>
        <translation>O arquivo local não existe</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>本地目录不存在</source>
        <translation>A pasta local não existe</translation>
    </message>
    <message>
        <source>文件夹上传失败</source>
        <translation>Falha no envio da pasta</translation>
    </message>
    <message>
        <source>无法创建本地目录</source>
        <translation>Não foi possível criar a pasta local</translation>
    </message>
    <message>
        <source>文件夹下载失败</source>
        <translation>Falha no download da pasta</translation>
    </message>
    <message>
        <source>上传 %1</source>
        <translation>Enviar %1</translation>
    </message>
    <message>
        <source>下载 %1</source>
        <translation>Baixar %1</translation>
    </message>
    <message>
        <source>上传目录 %1</source>
        <translation>Enviar pasta %1</translation>
    </message>
    <message>
        <source>下载文件夹 %1</source>
        <translation>Baixar pasta %1</translation>
    </message>
    <message>
        <source>文件夹中的条目超过 %1 个，下载已停止</source>
        <translation>A pasta contém mais de %1 itens; o download foi interrompido</translation>
    </message>
    <message>
        <source>文件夹层级超过 %1 层，下载已停止</source>
        <translation>A pasta tem mais de %1 níveis de subpastas; o download foi interrompido</translation>
    </message>
    <message>
        <source>本地已有同名的符号链接：%1</source>
        <translation>Já existe localmente um link simbólico com o mesmo nome: %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>无法完整读取远程文件夹 %1，下载已停止</source>
        <translation>Não foi possível ler por completo a pasta remota %1; o download foi interrompido</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>连接被拒绝：%1</source>
        <translation>Conexão recusada: %1</translation>
    </message>
    <message>
        <source>找不到主机：%1</source>
        <translation>Host não encontrado: %1</translation>
    </message>
    <message>
        <source>连接超时：%1</source>
        <translation>Tempo de conexão esgotado: %1</translation>
    </message>
    <message>
        <source>无法连接到 %1：%2</source>
        <translation>Não é possível conectar a %1: %2</translation>
    </message>
    <message>
        <source>SSH握手失败：%1</source>
        <translation>Falha na negociação SSH: %1</translation>
    </message>
    <message>
        <source>登录失败。服务器接受：%1；已尝试：%2</source>
        <translation>Falha no login. O servidor aceita: %1; tentado: %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>无法打开终端：%1</source>
        <translation>Não é possível abrir o terminal: %1</translation>
    </message>
    <message>
        <source>未设置密钥文件</source>
        <translation>nenhum arquivo de chave definido</translation>
    </message>
    <message>
        <source>没有代理</source>
        <translation>nenhum agente</translation>
    </message>
    <message>
        <source>密钥被拒绝</source>
        <translation>chave recusada</translation>
    </message>
    <message>
        <source>代理中没有密钥</source>
        <translation>nenhuma chave no agente</translation>
    </message>
    <message>
        <source>无法读取密钥文件</source>
        <translation>arquivo de chave ilegível</translation>
    </message>
    <message>
        <source>需要密码短语</source>
        <translation>frase secreta necessária</translation>
    </message>
    <message>
        <source>密码短语错误</source>
        <translation>frase secreta incorreta</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>回答被拒绝</source>
        <translation>respostas recusadas</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>senha recusada</translation>
    </message>
    <message>
        <source>没有保存密码</source>
        <translation>nenhuma senha salva</translation>
    </message>
    <message>
        <source>主机密钥已改变，连接未建立</source>
        <translation>A chave do host mudou; não conectado</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>Chave do host não aceita</translation>
    </message>
    <message>
        <source>%1:%2 在 %3 秒内未完成 SSH 握手</source>
        <translation>%1:%2 não concluiu o handshake SSH em %3 s</translation>
    </message>
    <message>
        <source>服务器已 %1 秒无应答</source>
        <translation>sem resposta do servidor há %1 s</translation>
    </message>
    <message>
        <source>跳板机 %1/%2：%3</source>
        <translation>host de salto %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1：无法连接到下一跳 %2:%3（%4）</source>
        <translation>%1: não é possível alcançar o próximo salto %2:%3 (%4)</translation>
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
        <translation>Escolher onde salvar o arquivo de log</translation>
    </message>
    <message>
        <source>日志文件 (*.log);;所有文件 (*)</source>
        <translation>Arquivos de log (*.log);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>未选择日志文件，是否取消开启日志？</source>
        <translation>Nenhum arquivo de log escolhido. Cancelar o início do log?</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>Copiar e colar</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>Limpar o buffer</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Limpar tela</translation>
    </message>
    <message>
        <source>确认粘贴</source>
        <translation>Confirmar colagem</translation>
    </message>
    <message>
        <source>要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？</source>
        <translation>O texto a colar tem %1 linhas, e cada linha será executada imediatamente como um comando. Enviar?</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>Nenhuma correspondência</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>无法打开日志文件：%1
%2</source>
        <translation>Não foi possível abrir o arquivo de log: %1
%2</translation>
    </message>
    <message>
        <source>广播接收中</source>
        <translation>Recebendo transmissão</translation>
    </message>
    <message>
        <source>未接收广播</source>
        <translation>Não recebe a transmissão</translation>
    </message>
    <message>
        <source>点击后此终端不再接收广播输入</source>
        <translation>Clique para este terminal deixar de receber a entrada transmitida</translation>
    </message>
    <message>
        <source>点击后此终端也接收广播输入</source>
        <translation>Clique para este terminal também receber a entrada transmitida</translation>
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
        <translation>Escuta</translation>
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
        <translation>Conexões</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>隧道 - %1</source>
        <translation>Túneis - %1</translation>
    </message>
    <message>
        <source>此会话没有端口转发。可在会话设置中添加。</source>
        <translation>Esta sessão não tem redirecionamentos de portas. Eles podem ser adicionados nas configurações da sessão.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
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
        <translation>Dinâmico</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>正在监听</source>
        <translation>Escutando</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Falhou</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>正在检查更新...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>发现新版本:</source>
        <translation>Nova versão disponível:</translation>
    </message>
    <message>
        <source>更新时间:</source>
        <translation>Lançada em:</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>✔ 发现新版本:</source>
        <translation>✔ Nova versão disponível:</translation>
    </message>
    <message>
        <source>🕒 更新时间:</source>
        <translation>🕒 Lançada em:</translation>
    </message>
    <message>
        <source>—— 更新内容 ——</source>
        <translation>—— Novidades ——</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Você já tem a versão mais recente</translation>
    </message>
    <message>
        <source>✔ 未检测到新版本</source>
        <translation>✔ Nenhuma versão nova encontrada</translation>
    </message>
    <message>
        <source>✅ 下载完成: </source>
        <translation>✅ Download concluído: </translation>
    </message>
    <message>
        <source>更新下载完成</source>
        <translation>Atualização baixada</translation>
    </message>
    <message>
        <source>更新包已下载完成，是否立即重启并安装？</source>
        <translation>O pacote de atualização foi baixado. Reiniciar e instalar agora?</translation>
    </message>
    <message>
        <source>🔄 用户确认立即安装，正在重启更新...</source>
        <translation>🔄 Instalação confirmada, reiniciando para atualizar...</translation>
    </message>
    <message>
        <source>⏸️ 用户选择暂不安装</source>
        <translation>⏸️ Instalação adiada</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>Baixando...</translation>
    </message>
    <message>
        <source>🚀 开始下载更新包...</source>
        <translation>🚀 Iniciando o download do pacote de atualização...</translation>
    </message>
    <message>
        <source>开始检查更新...</source>
        <translation>Iniciando a verificação de atualizações...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>Falha ao verificar atualizações</translation>
    </message>
    <message>
        <source>%1% 已下载 (%2 / %3)</source>
        <translation>%1% baixado (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>❌ 无效的更新地址: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Endereço de atualização inválido: %1. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>网络请求失败，重试中...</source>
        <translation>Falha na solicitação de rede, tentando novamente...</translation>
    </message>
    <message>
        <source>❌ 网络错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Erro de rede: %1. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>❌ 无效的JSON响应，请稍后再试或联系技术支持。</source>
        <translation>❌ Resposta JSON inválida. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>❌ Manifest下载错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Erro ao baixar o manifesto: %1. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>❌ manifest JSON异常，请稍后再试或联系技术支持。</source>
        <translation>❌ JSON do manifesto inválido. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>没有适用于该平台的软件包: %1,请联系开发人员获取支持。</source>
        <translation>Não há pacote para esta plataforma: %1. Entre em contato com os desenvolvedores.</translation>
    </message>
    <message>
        <source>❌ Manifest路径为空，请稍后再试或联系技术支持。</source>
        <translation>❌ O caminho do manifesto está vazio. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。</source>
        <translation>❌ A verificação de atualizações falhou após várias tentativas. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>❌ 下载URL为空，请稍后再试或联系技术支持。</source>
        <translation>❌ A URL de download está vazia. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>❌ 无法写入文件，请检查文件权限或联系技术支持。</source>
        <translation>❌ Não foi possível gravar o arquivo. Verifique as permissões do arquivo ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>开始下载更新包...</source>
        <translation>Iniciando o download do pacote de atualização...</translation>
    </message>
    <message>
        <source>❌ 下载错误%1，请稍后再试或联系技术支持。</source>
        <translation>❌ Erro de download: %1. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>❌ HTTP错误：%1，请稍后再试或联系技术支持。</source>
        <translation>❌ Erro HTTP: %1. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。</source>
        <translation>Falha na verificação do checksum! Esperado: %1, obtido: %2. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>✅ 下载更新文件成功！</source>
        <translation>✅ Arquivo de atualização baixado com sucesso!</translation>
    </message>
    <message>
        <source>文件路径：%1</source>
        <translation>Caminho do arquivo: %1</translation>
    </message>
    <message>
        <source>❌ 未找到更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Programa de atualização não encontrado: %1. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Não foi possível iniciar o programa de atualização: %1. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。</source>
        <translation>❌ O pacote de atualização foi recusado: ele não tem uma soma de verificação assinada. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>❌ 更新地址必须使用 https: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ Os endereços de atualização devem usar https: %1. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ As informações de atualização não têm assinatura válida e foram recusadas: %1. Tente novamente mais tarde ou entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>❌ 更新信息超过 %1 KB，已拒绝: %2，请稍后再试或联系技术支持。</source>
        <translation>❌ As informações de atualização passam de %1 KB e foram recusadas: %2. Tente novamente mais tarde ou contate o suporte.</translation>
    </message>
    <message>
        <source>❌ 更新包超过 %1 字节，已停止下载，请稍后再试或联系技术支持。</source>
        <translation>❌ O pacote de atualização passa de %1 bytes; o download foi interrompido. Tente novamente mais tarde ou contate o suporte.</translation>
    </message>
    <message>
        <source>正在下载 %1 (%2)</source>
        <translation>Baixando %1 (%2)</translation>
    </message>
    <message>
        <source>正在下载 %1% (%2/%3, %4)</source>
        <translation>Baixando %1% (%2/%3, %4)</translation>
    </message>
</context>
<context>
    <name>configDialog</name>
    <message>
        <source>配置管理</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>Configurações da conexão atual</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>Configurações de conexão padrão</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>Configurações globais</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>Nome da conexão:</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Seguir o sistema</translation>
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
        <translation>Tamanho da fonte:</translation>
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
        <translation>O nome da conexão não pode ficar vazio. Digite um nome de conexão!</translation>
    </message>
    <message>
        <source>关闭已连接的会话前询问</source>
        <translation>Perguntar antes de fechar sessões conectadas</translation>
    </message>
    <message>
        <source>断线后自动重新连接</source>
        <translation>Reconectar automaticamente se a conexão cair</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>保活间隔（秒）:</source>
        <translation>Intervalo de keepalive (s):</translation>
    </message>
    <message>
        <source>选中即复制，鼠标中键粘贴</source>
        <translation>Copiar ao selecionar, colar com o botão do meio do mouse</translation>
    </message>
    <message>
        <source>字体:</source>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>同时传输的文件数:</source>
        <translation>Arquivos transferidos ao mesmo tempo:</translation>
    </message>
    <message>
        <source>传输窗口“用编辑器打开”远程文件时运行的命令，例如 gedit {file}。{file} 代表本地副本，命令中没有 {file} 时副本加在末尾；含空格的部分用双引号括起来。留空则用 xdg-open。</source>
        <translation>O comando que a janela de transferência executa para “Abrir com o editor” um arquivo remoto, por exemplo gedit {file}. {file} representa a cópia local; sem {file}, a cópia é acrescentada ao final. Coloque entre aspas duplas as partes que contêm espaços. Vazio: xdg-open.</translation>
    </message>
    <message>
        <source>编辑器命令:</source>
        <translation>Comando do editor:</translation>
    </message>
</context>
<context>
    <name>sftpDialog</name>
    <message>
        <source>本地路径</source>
        <translation>Caminho local</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>远程路径</source>
        <translation>Caminho remoto</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>刷新远端文件</source>
        <translation>Atualizar arquivos remotos</translation>
    </message>
    <message>
        <source>刷新本地文件</source>
        <translation>Atualizar arquivos locais</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>Arquivos locais</translation>
    </message>
    <message>
        <source>SFTP连接失败：%1</source>
        <translation>Falha na conexão SFTP: %1</translation>
    </message>
    <message>
        <source>已跳过不安全的远程文件名（%1）：%2</source>
        <translation>Nomes de arquivos remotos inseguros ignorados (%1): %2</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modificado em</translation>
    </message>
    <message>
        <source>切换本地目录：%1</source>
        <translation>Pasta local: %1</translation>
    </message>
    <message>
        <source>上传 %1 到 %2</source>
        <translation>Enviando %1 para %2</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>切换远程目录：%1</source>
        <translation>Pasta remota: %1</translation>
    </message>
    <message>
        <source>下载: %1 -&gt; %2</source>
        <translation>Download: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>暂时不支持从外部拖拽远程文件，请双击要上传的文件或者是点击上传按钮</source>
        <translation>Ainda não é possível arrastar arquivos remotos de fora; clique duas vezes no arquivo a enviar ou clique no botão Enviar</translation>
    </message>
    <message>
        <source>上传任务启动失败: %1</source>
        <translation>Não foi possível iniciar o envio: %1</translation>
    </message>
    <message>
        <source>传输队列</source>
        <translation>Fila de transferências</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>目的地址</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>传输速度</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>准备中</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>传输中</source>
        <translation>Transferindo</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>Mostrar arquivos ocultos</translation>
    </message>
    <message>
        <source>已拒绝下载 %1：这个名称不能用作本地文件名</source>
        <translation>Download de %1 recusado: este nome não pode ser usado como nome de arquivo local</translation>
    </message>
    <message>
        <source>传输失败：%1（%2）</source>
        <translation>Falha na transferência: %1 (%2)</translation>
    </message>
    <message>
        <source>取消传输</source>
        <translation>Cancelar transferência</translation>
    </message>
    <message>
        <source>正在取消</source>
        <translation>Cancelando</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>目标位置已有同名文件：
%1</source>
        <translation>Já existe um arquivo com este nome no destino:
%1</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>全部应用</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <source>传输尚未完成</source>
        <translation>Transferências em andamento</translation>
    </message>
    <message>
        <source>还有 %1 个传输没有完成。关闭窗口会取消它们。</source>
        <translation>%1 transferência(s) ainda não terminaram. Fechar a janela as cancela.</translation>
    </message>
    <message>
        <source>取消传输并关闭</source>
        <translation>Cancelar e fechar</translation>
    </message>
    <message>
        <source>继续传输</source>
        <translation>Continuar transferindo</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>远程文件夹 %1 未能完整列出，显示的条目不全</source>
        <translation>Não foi possível listar por completo a pasta remota %1; as entradas mostradas estão incompletas</translation>
    </message>
    <message>
        <source>未完成的传输</source>
        <translation>Transferências não concluídas</translation>
    </message>
    <message>
        <source>上次有 %1 个传输没有完成。现在继续吗？</source>
        <translation>%1 transferências não terminaram da última vez. Continuar agora?</translation>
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
        <translation>Propriedades - %1</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>符号链接（指向%1）</source>
        <translation>Link simbólico (para: %1)</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>修改时间：</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>访问时间：</source>
        <translation>Último acesso:</translation>
    </message>
    <message>
        <source>所有者：</source>
        <translation>Proprietário:</translation>
    </message>
    <message>
        <source>组：</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Execução</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Proprietário</translation>
    </message>
    <message>
        <source>组</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>其他人</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>八进制：</source>
        <translation>Octal:</translation>
    </message>
    <message>
        <source>符号链接</source>
        <translation>Link simbólico</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>Novo arquivo</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>已创建 %1</source>
        <translation>%1 criado</translation>
    </message>
    <message>
        <source>无法创建 %1</source>
        <translation>Não é possível criar %1</translation>
    </message>
    <message>
        <source>已修改 %1 的权限</source>
        <translation>Permissões de %1 alteradas</translation>
    </message>
    <message>
        <source>服务器拒绝修改 %1 的权限</source>
        <translation>O servidor recusou alterar as permissões de %1</translation>
    </message>
    <message>
        <source>“%1”不能用作名称</source>
        <translation>“%1” não pode ser usado como nome</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>清除已完成</source>
        <translation>Limpar concluídas</translation>
    </message>
    <message>
        <source>已拒绝打开 %1：这个名称不能用作本地文件名</source>
        <translation>Abertura de %1 recusada: este nome não pode ser usado como nome de arquivo local</translation>
    </message>
    <message>
        <source>无法创建存放 %1 的临时文件夹</source>
        <translation>Não foi possível criar a pasta temporária para %1</translation>
    </message>
    <message>
        <source>正在打开 %1</source>
        <translation>Abrindo %1</translation>
    </message>
    <message>
        <source>无法打开 %1：服务器上读不到这个文件</source>
        <translation>Não foi possível abrir %1: o servidor não permite ler este arquivo</translation>
    </message>
    <message>
        <source>已上传 %1</source>
        <translation>%1 enviado</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>本地副本已换成服务器上的 %1</source>
        <translation>A cópia local foi substituída por %1 do servidor</translation>
    </message>
    <message>
        <source>无法取回 %1：%2</source>
        <translation>Não foi possível obter %1 novamente: %2</translation>
    </message>
    <message>
        <source>上传 %1 失败：%2</source>
        <translation>Falha ao enviar %1: %2</translation>
    </message>
    <message>
        <source>无法读取 %1 的本地副本</source>
        <translation>Não foi possível ler a cópia local de %1</translation>
    </message>
    <message>
        <source>远程文件已被修改</source>
        <translation>Arquivo remoto alterado</translation>
    </message>
    <message>
        <source>服务器上的 %1 在打开之后被修改过。
要用编辑器保存的内容覆盖它吗？</source>
        <translation>%1 foi alterado no servidor depois de ser aberto.
Sobrescrevê-lo com o que o editor salvou?</translation>
    </message>
    <message>
        <source>覆盖远程文件</source>
        <translation>Sobrescrever o arquivo remoto</translation>
    </message>
    <message>
        <source>保留远程文件</source>
        <translation>Manter o arquivo remoto</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>没有上传 %1：服务器上的文件已被修改</source>
        <translation>%1 não foi enviado: o arquivo no servidor foi alterado</translation>
    </message>
    <message>
        <source>无法启动编辑器：%1</source>
        <translation>Não foi possível iniciar o editor: %1</translation>
    </message>
    <message>
        <source>已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口</source>
        <translation>%1 está aberto no editor; cada salvamento é enviado até esta janela ser fechada</translation>
    </message>
    <message>
        <source>用编辑器打开</source>
        <translation>Abrir com o editor</translation>
    </message>
    <message>
        <source>正在上传 %1 的最后一次保存，完成后关闭窗口</source>
        <translation>Enviando o último salvamento de %1; a janela será fechada ao terminar</translation>
    </message>
    <message>
        <source>无法保留 %1 的本地副本</source>
        <translation>Não foi possível manter a cópia local de %1</translation>
    </message>
    <message>
        <source>%1 的修改没有上传，已保存在 %2</source>
        <translation>As alterações de %1 não foram enviadas; foram salvas em %2</translation>
    </message>
    <message>
        <source>修改没有上传</source>
        <translation>Alterações não enviadas</translation>
    </message>
    <message>
        <source>编辑器中的这些修改没有上传到服务器，已保存在本机：
%1</source>
        <translation>Estas alterações feitas no editor não chegaram ao servidor e foram salvas neste computador:
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>从编辑器保存到 %1</source>
        <translation>Salvo do editor em %1</translation>
    </message>
    <message>
        <source>编辑器中的副本换成服务器上的内容</source>
        <translation>Substituir a cópia do editor pelo conteúdo do servidor</translation>
    </message>
</context>
<context>
    <name>sshInitDialog</name>
    <message>
        <source>例如：192.168.1.10</source>
        <translation>ex.: 192.168.1.10</translation>
    </message>
    <message>
        <source>默认 22</source>
        <translation>Padrão 22</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Senha</translation>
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
        <translation>Porta:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>主机和用户名不能为空！</source>
        <translation>O host e o usuário não podem ficar vazios!</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>登录成功后保存为会话</source>
        <translation>Salvar como sessão após login bem-sucedido</translation>
    </message>
    <message>
        <source>跳板机与端口转发</source>
        <translation>Hosts de salto e redirecionamentos de portas</translation>
    </message>
</context>
</TS>
