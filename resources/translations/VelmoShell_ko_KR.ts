<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 VelmoShell</source>
        <translation>VelmoShell 정보</translation>
    </message>
    <message>
        <source>安全的终端连接管理软件</source>
        <translation>안전한 터미널 연결 관리 소프트웨어</translation>
    </message>
    <message>
        <source>用户许可协议</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <source>开源组件声明</source>
        <translation>오픈 소스 구성 요소 고지</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>版本: %1</source>
        <translation>버전: %1</translation>
    </message>
</context>
<context>
    <name>BackupPassphraseDialog</name>
    <message>
        <source>备份口令</source>
        <translation>백업 암호 문구</translation>
    </message>
    <message>
        <source>备份中的会话密码、密钥密码短语和密钥文件路径将由这个口令保护。在任何电脑上，只有知道口令才能导入它们。</source>
        <translation>백업에 들어 있는 세션 비밀번호, 키 암호 문구, 키 파일 경로는 이 암호 문구로 보호됩니다. 어느 컴퓨터에서든 암호 문구를 알아야만 가져올 수 있습니다.</translation>
    </message>
    <message>
        <source>这个备份中的会话密码、密钥密码短语和密钥文件路径受口令保护。请输入导出时设置的口令。</source>
        <translation>이 백업의 세션 비밀번호, 키 암호 문구, 키 파일 경로는 암호 문구로 보호되어 있습니다. 내보낼 때 설정한 암호 문구를 입력하십시오.</translation>
    </message>
    <message>
        <source>口令：</source>
        <translation>암호 문구:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>다시 입력:</translation>
    </message>
    <message>
        <source>导出时不含已保存的密码</source>
        <translation>저장된 비밀번호 없이 내보내기</translation>
    </message>
    <message>
        <source>导入时不含已保存的密码</source>
        <translation>저장된 비밀번호 없이 가져오기</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>口令不能为空。</source>
        <translation>암호 문구는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>两次输入的口令不一致。</source>
        <translation>두 암호 문구가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>备份口令不正确，未导入任何内容。</source>
        <translation>백업 암호 문구가 올바르지 않아 아무것도 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>备份中受保护的部分已损坏，未导入任何内容。</source>
        <translation>백업의 보호된 부분이 손상되어 아무것도 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>这个备份是旧格式，备份文件本身就能解开其中保存的密码，不宜继续保存。导入已完成；请删除这个文件，需要时重新导出一份受口令保护的备份。</source>
        <translation>이 백업은 이전 형식이어서 파일만으로 저장된 비밀번호를 풀 수 있으므로 계속 보관하기에 안전하지 않습니다. 가져오기가 끝났습니다. 이 파일을 삭제하고, 필요하면 암호 문구로 보호된 백업을 새로 내보내십시오.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>配置管理</source>
        <translation>설정 관리</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>언어:</translation>
    </message>
</context>
<context>
    <name>ConfigManager</name>
    <message>
        <source>导出配置</source>
        <translation>설정 내보내기</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>설정 가져오기</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>是否覆盖当前配置？</source>
        <translation>현재 설정을 덮어쓰시겠습니까?</translation>
    </message>
</context>
<context>
    <name>LocaleText</name>
    <message>
        <source>%1/秒</source>
        <translation>%1/초</translation>
    </message>
    <message>
        <source>地址已被占用</source>
        <translation>주소가 이미 사용 중입니다</translation>
    </message>
    <message>
        <source>无法使用该地址</source>
        <translation>요청한 주소를 할당할 수 없습니다</translation>
    </message>
    <message>
        <source>权限不足</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>연결이 거부되었습니다</translation>
    </message>
    <message>
        <source>连接被对方重置</source>
        <translation>상대방이 연결을 재설정했습니다</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>网络不可达</source>
        <translation>네트워크에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>主机不可达</source>
        <translation>호스트에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>파일이나 디렉터리가 없습니다</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>디렉터리입니다</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>디스크 공간이 부족합니다</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <source>找不到该主机名</source>
        <translation>호스트 이름을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>暂时无法解析主机名</source>
        <translation>지금은 호스트 이름을 확인할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>SSH登录</source>
        <translation>SSH 로그인</translation>
    </message>
    <message>
        <source>%1 的密码：</source>
        <translation>%1의 비밀번호:</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>비밀번호가 틀렸습니다. 다시 입력하세요.</translation>
    </message>
    <message>
        <source>密钥 %1 的密码短语：</source>
        <translation>키 %1의 암호 문구:</translation>
    </message>
    <message>
        <source>密码短语错误，请重新输入。</source>
        <translation>암호 문구가 틀렸습니다. 다시 입력하세요.</translation>
    </message>
    <message>
        <source>回答未被接受，请重新输入。</source>
        <translation>응답이 승인되지 않았습니다. 다시 입력하세요.</translation>
    </message>
    <message>
        <source>保存密码短语</source>
        <translation>암호 문구 저장</translation>
    </message>
    <message>
        <source>保存密码</source>
        <translation>비밀번호 저장</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>发送命令至当前窗口</source>
        <translation>현재 창으로 명령 보내기</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>SSH指纹验证</source>
        <translation>SSH 지문 확인</translation>
    </message>
    <message>
        <source>警告：%1 的主机密钥已改变！</source>
        <translation>경고: %1의 호스트 키가 변경되었습니다!</translation>
    </message>
    <message>
        <source>未知的地址: %1</source>
        <translation>알 수 없는 호스트: %1</translation>
    </message>
    <message>
        <source>指纹:%1</source>
        <translation>지문: %1</translation>
    </message>
    <message>
        <source>接受一次</source>
        <translation>이번만 허용</translation>
    </message>
    <message>
        <source>信任并保存</source>
        <translation>신뢰하고 저장</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>新建连接(&amp;N)</source>
        <translation>새 연결(&amp;N)</translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation>새 연결</translation>
    </message>
    <message>
        <source>创建一个新的连接.</source>
        <translation>새 연결을 만듭니다.</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>설정 내보내기</translation>
    </message>
    <message>
        <source>导出已有的连接和配置.</source>
        <translation>저장된 연결과 설정을 내보냅니다.</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>설정 가져오기</translation>
    </message>
    <message>
        <source>导入配置至VelmoShell.</source>
        <translation>설정을 VelmoShell로 가져옵니다.</translation>
    </message>
    <message>
        <source>日志留存</source>
        <translation>로그 저장</translation>
    </message>
    <message>
        <source>留存后续终端输入和输出.</source>
        <translation>이후 터미널 입력과 출력을 기록합니다.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>退出Velmoconsole应用程序.</source>
        <translation>VelmoShell 애플리케이션을 종료합니다.</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>拷贝已选择的文本.</source>
        <translation>선택한 텍스트를 복사합니다.</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>粘贴已选择的文本到光标处.</source>
        <translation>선택한 텍스트를 커서 위치에 붙여넣습니다.</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>복사 후 붙여넣기</translation>
    </message>
    <message>
        <source>拷贝已选择的文本并粘贴到光标.</source>
        <translation>선택한 텍스트를 복사하여 커서 위치에 붙여넣습니다.</translation>
    </message>
    <message>
        <source>全选/取消全选</source>
        <translation>모두 선택/선택 해제</translation>
    </message>
    <message>
        <source>选择当前窗口所有文本或者取消选择当前窗口所有文本.</source>
        <translation>현재 창의 모든 텍스트를 선택하거나 선택을 해제합니다.</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>버퍼 지우기</translation>
    </message>
    <message>
        <source>清空缓冲区内容.</source>
        <translation>버퍼 내용을 지웁니다.</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>화면 지우기</translation>
    </message>
    <message>
        <source>清空屏幕显示内容.</source>
        <translation>화면에 표시된 내용을 지웁니다.</translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation>메뉴 표시줄</translation>
    </message>
    <message>
        <source>控制菜单栏是否显示.</source>
        <translation>메뉴 표시줄을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>控制工具栏是否显示.</source>
        <translation>도구 모음을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>연결 관리</translation>
    </message>
    <message>
        <source>进行连接管理.</source>
        <translation>연결을 관리합니다.</translation>
    </message>
    <message>
        <source>命令窗口</source>
        <translation>명령 창</translation>
    </message>
    <message>
        <source>控制命令窗口是否显示.</source>
        <translation>명령 창을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>현재 연결 설정</translation>
    </message>
    <message>
        <source>修改当前连接配置.</source>
        <translation>현재 연결 설정을 변경합니다.</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>기본 연결 설정</translation>
    </message>
    <message>
        <source>修改默认连接配置.</source>
        <translation>기본 연결 설정을 변경합니다.</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>전역 설정</translation>
    </message>
    <message>
        <source>修改全局配置.</source>
        <translation>전역 설정을 변경합니다.</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>控制标签是否展示.</source>
        <translation>탭을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>垂直平铺</source>
        <translation>세로로 배열</translation>
    </message>
    <message>
        <source>配置连接窗口为垂直平铺.</source>
        <translation>연결 창을 세로로 배열합니다.</translation>
    </message>
    <message>
        <source>水平平铺</source>
        <translation>가로로 배열</translation>
    </message>
    <message>
        <source>配置连接窗口为水平平铺.</source>
        <translation>연결 창을 가로로 배열합니다.</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>도움말 문서</translation>
    </message>
    <message>
        <source>程序帮助说明文档.</source>
        <translation>프로그램 도움말 문서입니다.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>检查软件更新.</source>
        <translation>소프트웨어 업데이트를 확인합니다.</translation>
    </message>
    <message>
        <source>关于维尔莫终端</source>
        <translation>VelmoShell 정보</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>파일 업로드</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>창</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。
新指纹: %1</source>
        <translation>서버가 보낸 키가 저장된 지문과 다릅니다. 누군가 이 연결을 가로채고 있을 수 있습니다.
새 지문: %1</translation>
    </message>
    <message>
        <source>正在连接 %1@%2:%3 ...</source>
        <translation>%1@%2:%3에 연결하는 중 ...</translation>
    </message>
    <message>
        <source>启动更新程序...</source>
        <translation>업데이터를 시작하는 중...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>Terminal未打开，无法操作日志！</source>
        <translation>터미널이 열려 있지 않아 로그를 조작할 수 없습니다!</translation>
    </message>
    <message>
        <source>连接异常，无法操作日志！</source>
        <translation>연결에 문제가 있어 로그를 조작할 수 없습니다!</translation>
    </message>
    <message>
        <source>Terminal未打开，无法打开对应sftp窗口！</source>
        <translation>터미널이 열려 있지 않아 해당 SFTP 창을 열 수 없습니다!</translation>
    </message>
    <message>
        <source>连接异常，无法打开对应sftp窗口！</source>
        <translation>연결에 문제가 있어 해당 SFTP 창을 열 수 없습니다!</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即前往更新？</source>
        <translation>새 버전이 있습니다. 지금 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>去更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>닫기 확인</translation>
    </message>
    <message>
        <source>仍有 %1 个会话处于连接状态，确定要退出吗？</source>
        <translation>아직 %1개의 세션이 연결되어 있습니다. 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>此会话仍处于连接状态，确定要关闭吗？</source>
        <translation>이 세션은 아직 연결되어 있습니다. 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>不再询问</source>
        <translation>다시 묻지 않음</translation>
    </message>
    <message>
        <source>%1 秒后自动重新连接，按 Enter 键立即重新连接</source>
        <translation>%1초 후 자동으로 다시 연결합니다. 지금 다시 연결하려면 Enter 키를 누르세요</translation>
    </message>
    <message>
        <source>按 Enter 键重新连接</source>
        <translation>다시 연결하려면 Enter 키를 누르세요</translation>
    </message>
    <message>
        <source>维尔莫终端</source>
        <translation>Velmo 터미널</translation>
    </message>
    <message>
        <source>双击左侧的会话即可连接，或者：</source>
        <translation>왼쪽의 세션을 두 번 클릭하여 연결하거나:</translation>
    </message>
    <message>
        <source>配置已导入：%1 个会话，%2 个文件夹。</source>
        <translation>설정을 가져왔습니다: 세션 %1개, 폴더 %2개.</translation>
    </message>
    <message>
        <source>隧道...</source>
        <translation>터널...</translation>
    </message>
    <message>
        <source>当前连接的端口转发及其状态</source>
        <translation>현재 연결의 포트 포워딩과 그 상태</translation>
    </message>
    <message>
        <source>隧道</source>
        <translation>터널</translation>
    </message>
    <message>
        <source>请先打开一个连接。</source>
        <translation>먼저 연결을 여십시오.</translation>
    </message>
    <message>
        <source>广播输入：%1 个终端接收</source>
        <translation>입력 브로드캐스트: 터미널 %1개 수신 중</translation>
    </message>
    <message>
        <source>停止广播</source>
        <translation>브로드캐스트 중지</translation>
    </message>
    <message>
        <source>“%1”已断开，不再接收广播</source>
        <translation>&quot;%1&quot; 연결이 끊어져 더 이상 브로드캐스트를 받지 않습니다</translation>
    </message>
    <message>
        <source>本地终端</source>
        <translation>로컬 터미널</translation>
    </message>
    <message>
        <source>在本机打开一个登录 shell.</source>
        <translation>이 컴퓨터에서 로그인 셸을 엽니다.</translation>
    </message>
    <message>
        <source>广播输入</source>
        <translation>입력 브로드캐스트</translation>
    </message>
    <message>
        <source>广播输入 (Ctrl+Shift+B)</source>
        <translation>입력 브로드캐스트 (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>在一个终端中输入的内容同时发送到所有接收广播的终端.</source>
        <translation>한 터미널에 입력한 내용을 수신 중인 모든 터미널로 동시에 보냅니다.</translation>
    </message>
    <message>
        <source>本地终端没有文件传输窗口。</source>
        <translation>로컬 터미널에는 파일 전송 창이 없습니다.</translation>
    </message>
    <message>
        <source>无法启动 shell %1：%2</source>
        <translation>셸 %1을(를) 시작할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>shell 以状态 %1 退出</source>
        <translation>셸이 상태 %1(으)로 종료되었습니다</translation>
    </message>
    <message>
        <source>本地 shell 已退出</source>
        <translation>로컬 셸이 종료되었습니다</translation>
    </message>
    <message>
        <source>按 Enter 键重新启动 shell</source>
        <translation>Enter 키를 눌러 셸을 다시 시작하십시오</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>저장된 명령</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>세션 %1개를 저장하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>锁定已保存的密码</source>
        <translation>저장된 비밀번호 잠그기</translation>
    </message>
    <message>
        <source>从内存中清除主密钥，下次需要时再询问.</source>
        <translation>마스터 키를 메모리에서 지우고, 다음에 필요할 때 다시 묻습니다.</translation>
    </message>
    <message>
        <source>主密码…</source>
        <translation>마스터 비밀번호…</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>마스터 비밀번호</translation>
    </message>
    <message>
        <source>设置或更改保护已保存密码的主密码.</source>
        <translation>저장된 비밀번호를 보호하는 마스터 비밀번호를 설정하거나 변경합니다.</translation>
    </message>
    <message>
        <source>本地终端没有隧道。</source>
        <translation>로컬 터미널에는 터널이 없습니다.</translation>
    </message>
</context>
<context>
    <name>MasterKeyDialog</name>
    <message>
        <source>主密码保护已保存的会话密码、密钥密码短语和密钥文件路径。请输入主密码以使用它们。</source>
        <translation>마스터 비밀번호는 저장된 세션 비밀번호, 키 암호 문구, 키 파일 경로를 보호합니다. 사용하려면 마스터 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>没有可用的桌面密钥环。请设置一个主密码来保护已保存的会话密码、密钥密码短语和密钥文件路径。每次启动时会询问一次。</source>
        <translation>사용할 수 있는 데스크톱 키링이 없습니다. 저장된 세션 비밀번호, 키 암호 문구, 키 파일 경로를 보호할 마스터 비밀번호를 설정하십시오. 시작할 때마다 한 번 묻습니다.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将移出设置文件。没有可用的桌面密钥环，请设置一个主密码来保护它。每次启动时会询问一次。</source>
        <translation>저장된 비밀번호를 보호하는 마스터 키를 설정 파일 밖으로 옮깁니다. 사용할 수 있는 데스크톱 키링이 없으므로 이를 보호할 마스터 비밀번호를 설정하십시오. 시작할 때마다 한 번 묻습니다.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将不再保存在桌面密钥环中，而由主密码保护。每次启动时会询问一次。</source>
        <translation>저장된 비밀번호를 보호하는 마스터 키는 더 이상 데스크톱 키링에 보관되지 않고 마스터 비밀번호로 보호됩니다. 시작할 때마다 한 번 묻습니다.</translation>
    </message>
    <message>
        <source>请输入当前主密码和新主密码。会话文件不会改动。</source>
        <translation>현재 마스터 비밀번호와 새 마스터 비밀번호를 입력하십시오. 세션 파일은 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>请设置新的主密码。之前保存的密码已无法恢复。</source>
        <translation>새 마스터 비밀번호를 설정하십시오. 이전에 저장된 비밀번호는 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>마스터 비밀번호</translation>
    </message>
    <message>
        <source>主密码：</source>
        <translation>마스터 비밀번호:</translation>
    </message>
    <message>
        <source>当前主密码：</source>
        <translation>현재 마스터 비밀번호:</translation>
    </message>
    <message>
        <source>新主密码：</source>
        <translation>새 마스터 비밀번호:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>다시 입력:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>忘记主密码…</source>
        <translation>마스터 비밀번호를 잊음…</translation>
    </message>
    <message>
        <source>主密码不能为空。</source>
        <translation>마스터 비밀번호는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>两次输入的主密码不一致。</source>
        <translation>두 마스터 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>没有主密码就无法打开已保存的会话密码、密钥密码短语和密钥文件路径，它们将会丢失；会话本身会保留。

要设置新的主密码并从头开始吗？</source>
        <translation>마스터 비밀번호가 없으면 저장된 세션 비밀번호, 키 암호 문구, 키 파일 경로를 열 수 없어 잃게 됩니다. 세션 자체는 그대로 남습니다.

새 마스터 비밀번호를 설정하고 처음부터 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>主密码不正确。</source>
        <translation>마스터 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：它可能已被锁定，也可能已丢失这个主密钥。若已锁定，请解锁后重新启动本程序。

若已丢失，已保存的会话密码、密钥密码短语和密钥文件路径无法恢复，会话本身会保留。要用新的主密钥从头开始吗？</source>
        <translation>데스크톱 키링이 저장된 비밀번호를 보호하는 마스터 키를 내주지 않았습니다. 잠겨 있거나 이 키를 잃어버렸을 수 있습니다. 잠겨 있다면 잠금을 해제한 뒤 이 프로그램을 다시 시작하십시오.

잃어버렸다면 저장된 세션 비밀번호, 키 암호 문구, 키 파일 경로는 복구할 수 없으며 세션 자체는 그대로 남습니다. 새 마스터 키로 처음부터 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>无法保存保护密码的主密钥：%1
本次运行中不会保存新的密码。</source>
        <translation>비밀번호를 보호하는 마스터 키를 저장할 수 없습니다: %1
이번 실행 중에는 새 비밀번호를 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：%1
本次运行中已保存的密码不可用，会话本身不受影响。</source>
        <translation>데스크톱 키링이 저장된 비밀번호를 보호하는 마스터 키를 내주지 않았습니다: %1
이번 실행 중에는 저장된 비밀번호를 사용할 수 없으며, 세션 자체에는 영향이 없습니다.</translation>
    </message>
    <message>
        <source>无法把主密钥移出设置文件：%1
主密钥仍留在原处，已保存的密码照常可用。下次启动时会再试一次。</source>
        <translation>마스터 키를 설정 파일 밖으로 옮길 수 없습니다: %1
마스터 키는 원래 위치에 남아 있으며 저장된 비밀번호는 그대로 사용할 수 있습니다. 다음 시작 시 다시 시도합니다.</translation>
    </message>
    <message>
        <source>保存主密钥的文件已损坏：%1
已保存的密码本次不可用，文件未被改动。</source>
        <translation>마스터 키를 보관하는 파일이 손상되었습니다: %1
이번에는 저장된 비밀번호를 사용할 수 없으며, 파일은 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PortForwarder</name>
    <message>
        <source>无法监听 %1:%2：%3</source>
        <translation>%1:%2에서 수신 대기할 수 없습니다: %3</translation>
    </message>
    <message>
        <source>服务器拒绝在 %1:%2 监听（可能禁用了端口转发）</source>
        <translation>서버가 %1:%2에서 수신 대기를 거부했습니다 (포트 포워딩이 꺼져 있을 수 있음)</translation>
    </message>
    <message>
        <source>服务器无法在 %1:%2 监听：%3</source>
        <translation>서버가 %1:%2에서 수신 대기할 수 없습니다: %3</translation>
    </message>
    <message>
        <source>无法连接到 %1:%2：%3</source>
        <translation>%1:%2에 연결할 수 없습니다: %3</translation>
    </message>
    <message>
        <source>SOCKS 请求无效：%1</source>
        <translation>잘못된 SOCKS 요청: %1</translation>
    </message>
    <message>
        <source>服务器无法连接到 %1:%2：%3</source>
        <translation>서버가 %1:%2에 연결할 수 없습니다: %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Unable to load document.</source>
        <translation>문서를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>SavedCommandsPanel</name>
    <message>
        <source>新建</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>发送到当前终端</source>
        <translation>현재 터미널로 보내기</translation>
    </message>
    <message>
        <source>发送到广播终端</source>
        <translation>브로드캐스트 터미널로 보내기</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>저장된 명령</translation>
    </message>
    <message>
        <source>用 {{名称}} 标出发送前要填写的部分，例如 tail -n 100 {{文件}}</source>
        <translation>보내기 전에 채울 부분을 {{이름}}으로 표시합니다. 예: tail -n 100 {{파일}}</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>名称和命令都不能为空。</source>
        <translation>이름과 명령은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>发送前请填写：</source>
        <translation>보내기 전에 입력하십시오:</translation>
    </message>
    <message>
        <source>还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。</source>
        <translation>저장된 명령이 아직 없습니다. “새로 만들기”를 눌러 자주 쓰는 명령을 저장한 뒤, 두 번 클릭하면 터미널로 보냅니다.</translation>
    </message>
</context>
<context>
    <name>SessionAuthFields</name>
    <message>
        <source>自动（代理、密钥、密码）</source>
        <translation>자동(에이전트, 키, 비밀번호)</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>密钥文件</source>
        <translation>키 파일</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>选择私钥文件</source>
        <translation>개인 키 파일 선택</translation>
    </message>
    <message>
        <source>私钥文件路径</source>
        <translation>개인 키 파일 경로</translation>
    </message>
</context>
<context>
    <name>SessionManager</name>
    <message>
        <source>确认</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>删除会话？</source>
        <translation>세션을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>重命名文件夹</source>
        <translation>폴더 이름 바꾸기</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>删除此文件夹和所有内部会话？</source>
        <translation>이 폴더와 그 안의 모든 세션을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>연결 관리</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>删除文件夹</source>
        <translation>폴더 삭제</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>새 세션</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>从 ~/.ssh/config 导入</source>
        <translation>~/.ssh/config에서 가져오기</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>已从 ~/.ssh/config 导入 %1 个会话到文件夹 %2。</source>
        <translation>~/.ssh/config에서 세션 %1개를 폴더 %2(으)로 가져왔습니다.</translation>
    </message>
    <message>
        <source>无法移动</source>
        <translation>이동할 수 없음</translation>
    </message>
    <message>
        <source>目标位置已有同名项目，或文件无法移动，以下项目留在原处：
%1</source>
        <translation>대상 위치에 같은 이름의 항목이 있거나 파일을 이동할 수 없습니다. 다음 항목은 원래 위치에 남습니다:
%1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>此文件夹中已有名为 %1 的会话。</source>
        <translation>이 폴더에 이미 %1(이)라는 세션이 있습니다.</translation>
    </message>
    <message>
        <source>会话名称“%1”太长（最多 %2 字节），会话未保存。</source>
        <translation>세션 이름 &quot;%1&quot;이(가) 너무 깁니다(최대 %2바이트). 세션을 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>无法保存会话“%1”。</source>
        <translation>세션 &quot;%1&quot;을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>正在从 ~/.ssh/config 导入会话…</source>
        <translation>~/.ssh/config에서 세션을 가져오는 중…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>세션 %1개를 저장하지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>SessionTunnelFields</name>
    <message>
        <source>跳板机：</source>
        <translation>점프 호스트:</translation>
    </message>
    <message>
        <source>会话名称或 用户@主机:端口，多个按顺序用逗号分隔</source>
        <translation>세션 이름 또는 사용자@호스트:포트, 여러 개는 순서대로 쉼표로 구분</translation>
    </message>
    <message>
        <source>端口转发：</source>
        <translation>포트 포워딩:</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>监听地址</source>
        <translation>수신 주소</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>수신 포트</translation>
    </message>
    <message>
        <source>目标主机</source>
        <translation>대상 호스트</translation>
    </message>
    <message>
        <source>目标端口</source>
        <translation>대상 포트</translation>
    </message>
    <message>
        <source>添加转发</source>
        <translation>포워딩 추가</translation>
    </message>
    <message>
        <source>删除转发</source>
        <translation>포워딩 삭제</translation>
    </message>
    <message>
        <source>X11 转发（远程图形程序显示在本机）</source>
        <translation>X11 포워딩 (원격 그래픽 프로그램을 이 컴퓨터에 표시)</translation>
    </message>
    <message>
        <source>只转发端口，不打开终端</source>
        <translation>포트만 포워딩하고 터미널은 열지 않음</translation>
    </message>
    <message>
        <source>端口转发</source>
        <translation>포트 포워딩</translation>
    </message>
    <message>
        <source>第 %1 行的端口转发不完整或端口无效。</source>
        <translation>%1행의 포트 포워딩이 불완전하거나 포트가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>转发 %1 将在 %2 上监听，其他计算机也可能通过它连接。仍要这样设置吗？</source>
        <translation>포워딩 %1은(는) %2에서 수신 대기하므로 다른 컴퓨터도 이를 통해 연결할 수 있습니다. 그래도 이렇게 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>本地 (-L)</source>
        <translation>로컬 (-L)</translation>
    </message>
    <message>
        <source>远程 (-R)</source>
        <translation>원격 (-R)</translation>
    </message>
    <message>
        <source>动态 SOCKS (-D)</source>
        <translation>동적 SOCKS (-D)</translation>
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
        <translation>연결: %1</translation>
    </message>
</context>
<context>
    <name>SftpWorker</name>
    <message>
        <source>无法连接到 %1:%2</source>
        <translation>%1:%2에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>호스트 키가 승인되지 않았습니다</translation>
    </message>
    <message>
        <source>SFTP连接无效</source>
        <translation>SFTP 연결이 유효하지 않습니다</translation>
    </message>
    <message>
        <source>本地文件不存在</source>
        <translation>로컬 파일이 없습니다</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>업로드 실패</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>本地目录不存在</source>
        <translation>로컬 디렉터리가 없습니다</translation>
    </message>
    <message>
        <source>文件夹上传失败</source>
        <translation>폴더 업로드 실패</translation>
    </message>
    <message>
        <source>无法创建本地目录</source>
        <translation>로컬 디렉터리를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>文件夹下载失败</source>
        <translation>폴더 다운로드 실패</translation>
    </message>
    <message>
        <source>上传 %1</source>
        <translation>업로드 %1</translation>
    </message>
    <message>
        <source>下载 %1</source>
        <translation>다운로드 %1</translation>
    </message>
    <message>
        <source>上传目录 %1</source>
        <translation>폴더 업로드 %1</translation>
    </message>
    <message>
        <source>下载文件夹 %1</source>
        <translation>폴더 다운로드 %1</translation>
    </message>
    <message>
        <source>文件夹中的条目超过 %1 个，下载已停止</source>
        <translation>폴더의 항목이 %1개를 넘어 다운로드를 중지했습니다</translation>
    </message>
    <message>
        <source>文件夹层级超过 %1 层，下载已停止</source>
        <translation>폴더 깊이가 %1단계를 넘어 다운로드를 중지했습니다</translation>
    </message>
    <message>
        <source>本地已有同名的符号链接：%1</source>
        <translation>로컬에 같은 이름의 심볼릭 링크가 있습니다: %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>无法完整读取远程文件夹 %1，下载已停止</source>
        <translation>원격 폴더 %1을(를) 모두 읽을 수 없어 다운로드를 중지했습니다</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>连接被拒绝：%1</source>
        <translation>연결이 거부되었습니다: %1</translation>
    </message>
    <message>
        <source>找不到主机：%1</source>
        <translation>호스트를 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>连接超时：%1</source>
        <translation>연결 시간이 초과되었습니다: %1</translation>
    </message>
    <message>
        <source>无法连接到 %1：%2</source>
        <translation>%1에 연결할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>SSH握手失败：%1</source>
        <translation>SSH 핸드셰이크에 실패했습니다: %1</translation>
    </message>
    <message>
        <source>登录失败。服务器接受：%1；已尝试：%2</source>
        <translation>로그인에 실패했습니다. 서버가 허용하는 방식: %1; 시도한 방식: %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>无法打开终端：%1</source>
        <translation>터미널을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>未设置密钥文件</source>
        <translation>키 파일이 설정되지 않음</translation>
    </message>
    <message>
        <source>没有代理</source>
        <translation>에이전트 없음</translation>
    </message>
    <message>
        <source>密钥被拒绝</source>
        <translation>키가 거부됨</translation>
    </message>
    <message>
        <source>代理中没有密钥</source>
        <translation>에이전트에 키가 없음</translation>
    </message>
    <message>
        <source>无法读取密钥文件</source>
        <translation>키 파일을 읽을 수 없음</translation>
    </message>
    <message>
        <source>需要密码短语</source>
        <translation>암호 문구가 필요함</translation>
    </message>
    <message>
        <source>密码短语错误</source>
        <translation>암호 문구가 틀림</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>回答被拒绝</source>
        <translation>응답이 거부됨</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>비밀번호가 거부됨</translation>
    </message>
    <message>
        <source>没有保存密码</source>
        <translation>저장된 비밀번호 없음</translation>
    </message>
    <message>
        <source>主机密钥已改变，连接未建立</source>
        <translation>호스트 키가 변경되어 연결하지 않았습니다</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>호스트 키가 승인되지 않았습니다</translation>
    </message>
    <message>
        <source>%1:%2 在 %3 秒内未完成 SSH 握手</source>
        <translation>%1:%2이(가) %3초 안에 SSH 핸드셰이크를 마치지 않았습니다</translation>
    </message>
    <message>
        <source>服务器已 %1 秒无应答</source>
        <translation>서버가 %1초 동안 응답하지 않음</translation>
    </message>
    <message>
        <source>跳板机 %1/%2：%3</source>
        <translation>점프 호스트 %1/%2: %3</translation>
    </message>
    <message>
        <source>%1：无法连接到下一跳 %2:%3（%4）</source>
        <translation>%1: 다음 홉 %2:%3에 연결할 수 없습니다 (%4)</translation>
    </message>
    <message>
        <source>目标主机：%1</source>
        <translation>대상 호스트: %1</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>选择日志文件保存路径</source>
        <translation>로그 파일 저장 위치 선택</translation>
    </message>
    <message>
        <source>日志文件 (*.log);;所有文件 (*)</source>
        <translation>로그 파일 (*.log);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>未选择日志文件，是否取消开启日志？</source>
        <translation>로그 파일을 선택하지 않았습니다. 로그 시작을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>복사 후 붙여넣기</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>버퍼 지우기</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>화면 지우기</translation>
    </message>
    <message>
        <source>确认粘贴</source>
        <translation>붙여넣기 확인</translation>
    </message>
    <message>
        <source>要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？</source>
        <translation>붙여넣을 내용이 %1줄이며, 각 줄은 즉시 명령으로 실행됩니다. 보내시겠습니까?</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>일치 항목 없음</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>无法打开日志文件：%1
%2</source>
        <translation>로그 파일을 열 수 없습니다: %1
%2</translation>
    </message>
    <message>
        <source>广播接收中</source>
        <translation>브로드캐스트 수신 중</translation>
    </message>
    <message>
        <source>未接收广播</source>
        <translation>브로드캐스트 수신 안 함</translation>
    </message>
    <message>
        <source>点击后此终端不再接收广播输入</source>
        <translation>클릭하면 이 터미널이 브로드캐스트 입력을 더 이상 받지 않습니다</translation>
    </message>
    <message>
        <source>点击后此终端也接收广播输入</source>
        <translation>클릭하면 이 터미널도 브로드캐스트 입력을 받습니다</translation>
    </message>
</context>
<context>
    <name>TunnelsDialog</name>
    <message>
        <source>类型</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>수신</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>보냄</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>받음</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>隧道 - %1</source>
        <translation>터널 - %1</translation>
    </message>
    <message>
        <source>此会话没有端口转发。可在会话设置中添加。</source>
        <translation>이 세션에는 포트 포워딩이 없습니다. 세션 설정에서 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>远程</source>
        <translation>원격</translation>
    </message>
    <message>
        <source>服务器 %1</source>
        <translation>서버 %1</translation>
    </message>
    <message>
        <source>动态</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>正在监听</source>
        <translation>수신 대기 중</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>正在检查更新...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>发现新版本:</source>
        <translation>새 버전 발견:</translation>
    </message>
    <message>
        <source>更新时间:</source>
        <translation>업데이트 시간:</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>✔ 发现新版本:</source>
        <translation>✔ 새 버전 발견:</translation>
    </message>
    <message>
        <source>🕒 更新时间:</source>
        <translation>🕒 업데이트 시간:</translation>
    </message>
    <message>
        <source>—— 更新内容 ——</source>
        <translation>—— 업데이트 내용 ——</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>이미 최신 버전입니다</translation>
    </message>
    <message>
        <source>✔ 未检测到新版本</source>
        <translation>✔ 새 버전이 없습니다</translation>
    </message>
    <message>
        <source>✅ 下载完成: </source>
        <translation>✅ 다운로드 완료: </translation>
    </message>
    <message>
        <source>更新下载完成</source>
        <translation>업데이트 다운로드 완료</translation>
    </message>
    <message>
        <source>更新包已下载完成，是否立即重启并安装？</source>
        <translation>업데이트 패키지를 다운로드했습니다. 지금 다시 시작하여 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>🔄 用户确认立即安装，正在重启更新...</source>
        <translation>🔄 설치가 확인되었습니다. 다시 시작하여 업데이트하는 중...</translation>
    </message>
    <message>
        <source>⏸️ 用户选择暂不安装</source>
        <translation>⏸️ 설치를 나중으로 미뤘습니다</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>🚀 开始下载更新包...</source>
        <translation>🚀 업데이트 패키지 다운로드를 시작합니다...</translation>
    </message>
    <message>
        <source>开始检查更新...</source>
        <translation>업데이트 확인을 시작합니다...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>%1% 已下载 (%2 / %3)</source>
        <translation>%1% 다운로드됨 (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>❌ 无效的更新地址: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 잘못된 업데이트 주소: %1. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>网络请求失败，重试中...</source>
        <translation>네트워크 요청 실패, 다시 시도하는 중...</translation>
    </message>
    <message>
        <source>❌ 网络错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 네트워크 오류: %1. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>❌ 无效的JSON响应，请稍后再试或联系技术支持。</source>
        <translation>❌ 잘못된 JSON 응답. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>❌ Manifest下载错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 매니페스트 다운로드 오류: %1. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>❌ manifest JSON异常，请稍后再试或联系技术支持。</source>
        <translation>❌ 매니페스트 JSON 오류. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>没有适用于该平台的软件包: %1,请联系开发人员获取支持。</source>
        <translation>이 플랫폼용 패키지가 없습니다: %1. 개발자에게 지원을 요청하세요.</translation>
    </message>
    <message>
        <source>❌ Manifest路径为空，请稍后再试或联系技术支持。</source>
        <translation>❌ 매니페스트 경로가 비어 있습니다. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。</source>
        <translation>❌ 여러 번 다시 시도했지만 업데이트 확인에 실패했습니다. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>❌ 下载URL为空，请稍后再试或联系技术支持。</source>
        <translation>❌ 다운로드 URL이 비어 있습니다. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>❌ 无法写入文件，请检查文件权限或联系技术支持。</source>
        <translation>❌ 파일을 쓸 수 없습니다. 파일 권한을 확인하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>开始下载更新包...</source>
        <translation>업데이트 패키지 다운로드를 시작합니다...</translation>
    </message>
    <message>
        <source>❌ 下载错误%1，请稍后再试或联系技术支持。</source>
        <translation>❌ 다운로드 오류: %1. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>❌ HTTP错误：%1，请稍后再试或联系技术支持。</source>
        <translation>❌ HTTP 오류: %1. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。</source>
        <translation>체크섬 검증 실패! 예상: %1, 실제: %2. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>✅ 下载更新文件成功！</source>
        <translation>✅ 업데이트 파일을 다운로드했습니다!</translation>
    </message>
    <message>
        <source>文件路径：%1</source>
        <translation>파일 경로: %1</translation>
    </message>
    <message>
        <source>❌ 未找到更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 업데이트 프로그램을 찾을 수 없습니다: %1. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 업데이트 프로그램을 시작할 수 없습니다: %1. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。</source>
        <translation>❌ 서명된 체크섬이 없어 업데이트 패키지를 거부했습니다. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>❌ 更新地址必须使用 https: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 업데이트 주소는 https를 사용해야 합니다: %1. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ 업데이트 정보에 유효한 서명이 없어 거부했습니다: %1. 잠시 후 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>❌ 更新信息超过 %1 KB，已拒绝: %2，请稍后再试或联系技术支持。</source>
        <translation>❌ 업데이트 정보가 %1 KB를 넘어 거부되었습니다: %2. 나중에 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>❌ 更新包超过 %1 字节，已停止下载，请稍后再试或联系技术支持。</source>
        <translation>❌ 업데이트 패키지가 %1바이트를 넘어 다운로드를 중지했습니다. 나중에 다시 시도하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>正在下载 %1 (%2)</source>
        <translation>다운로드 중 %1 (%2)</translation>
    </message>
    <message>
        <source>正在下载 %1% (%2/%3, %4)</source>
        <translation>다운로드 중 %1% (%2/%3, %4)</translation>
    </message>
</context>
<context>
    <name>configDialog</name>
    <message>
        <source>配置管理</source>
        <translation>설정 관리</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>현재 연결 설정</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>기본 연결 설정</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>전역 설정</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>연결 이름:</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>호스트:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>主题:</source>
        <translation>테마:</translation>
    </message>
    <message>
        <source>字体大小:</source>
        <translation>글꼴 크기:</translation>
    </message>
    <message>
        <source>发送命令:</source>
        <translation>명령 보내기:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>连接名称不能为空，请输入连接名称！</source>
        <translation>연결 이름은 비워 둘 수 없습니다. 연결 이름을 입력하세요!</translation>
    </message>
    <message>
        <source>关闭已连接的会话前询问</source>
        <translation>연결된 세션을 닫기 전에 묻기</translation>
    </message>
    <message>
        <source>断线后自动重新连接</source>
        <translation>연결이 끊기면 자동으로 다시 연결</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>保活间隔（秒）:</source>
        <translation>연결 유지 간격(초):</translation>
    </message>
    <message>
        <source>选中即复制，鼠标中键粘贴</source>
        <translation>선택하면 복사, 마우스 가운데 버튼으로 붙여넣기</translation>
    </message>
    <message>
        <source>字体:</source>
        <translation>글꼴:</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>로그인 방식:</translation>
    </message>
    <message>
        <source>同时传输的文件数:</source>
        <translation>동시에 전송할 파일 수:</translation>
    </message>
    <message>
        <source>传输窗口“用编辑器打开”远程文件时运行的命令，例如 gedit {file}。{file} 代表本地副本，命令中没有 {file} 时副本加在末尾；含空格的部分用双引号括起来。留空则用 xdg-open。</source>
        <translation>전송 창에서 원격 파일을 &quot;편집기로 열기&quot;할 때 실행하는 명령입니다(예: gedit {file}). {file}은 로컬 사본을 뜻하며, {file}이 없으면 사본이 끝에 붙습니다. 공백이 있는 부분은 큰따옴표로 묶으세요. 비워 두면 xdg-open을 사용합니다.</translation>
    </message>
    <message>
        <source>编辑器命令:</source>
        <translation>편집기 명령:</translation>
    </message>
</context>
<context>
    <name>sftpDialog</name>
    <message>
        <source>本地路径</source>
        <translation>로컬 경로</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>远程路径</source>
        <translation>원격 경로</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>刷新远端文件</source>
        <translation>원격 파일 새로 고침</translation>
    </message>
    <message>
        <source>刷新本地文件</source>
        <translation>로컬 파일 새로 고침</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>로컬 파일</translation>
    </message>
    <message>
        <source>SFTP连接失败：%1</source>
        <translation>SFTP 연결 실패: %1</translation>
    </message>
    <message>
        <source>已跳过不安全的远程文件名（%1）：%2</source>
        <translation>안전하지 않은 원격 파일 이름을 건너뛰었습니다(%1): %2</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>수정 시간</translation>
    </message>
    <message>
        <source>切换本地目录：%1</source>
        <translation>로컬 디렉터리 변경: %1</translation>
    </message>
    <message>
        <source>上传 %1 到 %2</source>
        <translation>%1을(를) %2에 업로드</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>切换远程目录：%1</source>
        <translation>원격 디렉터리 변경: %1</translation>
    </message>
    <message>
        <source>下载: %1 -&gt; %2</source>
        <translation>다운로드: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>暂时不支持从外部拖拽远程文件，请双击要上传的文件或者是点击上传按钮</source>
        <translation>외부에서 원격 파일을 끌어다 놓는 기능은 아직 지원되지 않습니다. 업로드할 파일을 두 번 클릭하거나 업로드 버튼을 누르세요</translation>
    </message>
    <message>
        <source>上传任务启动失败: %1</source>
        <translation>업로드 작업을 시작하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>传输队列</source>
        <translation>전송 대기열</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>目的地址</source>
        <translation>대상 경로</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>소요 시간</translation>
    </message>
    <message>
        <source>传输速度</source>
        <translation>전송 속도</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>准备中</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>传输中</source>
        <translation>전송 중</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>숨김 파일 표시</translation>
    </message>
    <message>
        <source>已拒绝下载 %1：这个名称不能用作本地文件名</source>
        <translation>%1 다운로드를 거부했습니다: 이 이름은 로컬 파일 이름으로 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>传输失败：%1（%2）</source>
        <translation>전송 실패: %1 (%2)</translation>
    </message>
    <message>
        <source>取消传输</source>
        <translation>전송 취소</translation>
    </message>
    <message>
        <source>正在取消</source>
        <translation>취소 중</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>파일이 이미 있음</translation>
    </message>
    <message>
        <source>目标位置已有同名文件：
%1</source>
        <translation>대상 위치에 같은 이름의 파일이 있습니다:
%1</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>全部应用</source>
        <translation>모두에 적용</translation>
    </message>
    <message>
        <source>传输尚未完成</source>
        <translation>전송이 끝나지 않았습니다</translation>
    </message>
    <message>
        <source>还有 %1 个传输没有完成。关闭窗口会取消它们。</source>
        <translation>끝나지 않은 전송이 %1개 있습니다. 창을 닫으면 취소됩니다.</translation>
    </message>
    <message>
        <source>取消传输并关闭</source>
        <translation>전송 취소 후 닫기</translation>
    </message>
    <message>
        <source>继续传输</source>
        <translation>전송 계속</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>远程文件夹 %1 未能完整列出，显示的条目不全</source>
        <translation>원격 폴더 %1의 목록을 모두 가져오지 못해 표시된 항목이 완전하지 않습니다</translation>
    </message>
    <message>
        <source>未完成的传输</source>
        <translation>완료되지 않은 전송</translation>
    </message>
    <message>
        <source>上次有 %1 个传输没有完成。现在继续吗？</source>
        <translation>지난번에 %1개의 전송이 완료되지 않았습니다. 지금 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>属性 - %1</source>
        <translation>속성 - %1</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>符号链接（指向%1）</source>
        <translation>심볼릭 링크(%1 가리킴)</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>종류:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>修改时间：</source>
        <translation>수정한 날짜:</translation>
    </message>
    <message>
        <source>访问时间：</source>
        <translation>액세스한 날짜:</translation>
    </message>
    <message>
        <source>所有者：</source>
        <translation>소유자:</translation>
    </message>
    <message>
        <source>组：</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>읽기</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>쓰기</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>소유자</translation>
    </message>
    <message>
        <source>组</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>其他人</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>八进制：</source>
        <translation>8진수:</translation>
    </message>
    <message>
        <source>符号链接</source>
        <translation>심볼릭 링크</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>已创建 %1</source>
        <translation>%1을(를) 만들었습니다</translation>
    </message>
    <message>
        <source>无法创建 %1</source>
        <translation>%1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>已修改 %1 的权限</source>
        <translation>%1의 권한을 변경했습니다</translation>
    </message>
    <message>
        <source>服务器拒绝修改 %1 的权限</source>
        <translation>서버가 %1의 권한 변경을 거부했습니다</translation>
    </message>
    <message>
        <source>“%1”不能用作名称</source>
        <translation>“%1”은(는) 이름으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>清除已完成</source>
        <translation>완료 항목 지우기</translation>
    </message>
    <message>
        <source>已拒绝打开 %1：这个名称不能用作本地文件名</source>
        <translation>%1 열기를 거부했습니다: 이 이름은 로컬 파일 이름으로 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建存放 %1 的临时文件夹</source>
        <translation>%1의 임시 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>正在打开 %1</source>
        <translation>%1 여는 중</translation>
    </message>
    <message>
        <source>无法打开 %1：服务器上读不到这个文件</source>
        <translation>%1을(를) 열 수 없습니다: 서버에서 이 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>已上传 %1</source>
        <translation>%1 업로드 완료</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>本地副本已换成服务器上的 %1</source>
        <translation>로컬 사본을 서버의 %1(으)로 바꿨습니다</translation>
    </message>
    <message>
        <source>无法取回 %1：%2</source>
        <translation>%1을(를) 다시 가져올 수 없습니다: %2</translation>
    </message>
    <message>
        <source>上传 %1 失败：%2</source>
        <translation>%1 업로드 실패: %2</translation>
    </message>
    <message>
        <source>无法读取 %1 的本地副本</source>
        <translation>%1의 로컬 사본을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>远程文件已被修改</source>
        <translation>원격 파일이 변경됨</translation>
    </message>
    <message>
        <source>服务器上的 %1 在打开之后被修改过。
要用编辑器保存的内容覆盖它吗？</source>
        <translation>서버의 %1이(가) 연 뒤에 변경되었습니다.
편집기에서 저장한 내용으로 덮어쓸까요?</translation>
    </message>
    <message>
        <source>覆盖远程文件</source>
        <translation>원격 파일 덮어쓰기</translation>
    </message>
    <message>
        <source>保留远程文件</source>
        <translation>원격 파일 유지</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>没有上传 %1：服务器上的文件已被修改</source>
        <translation>%1을(를) 업로드하지 않았습니다: 서버의 파일이 변경되었습니다</translation>
    </message>
    <message>
        <source>无法启动编辑器：%1</source>
        <translation>편집기를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口</source>
        <translation>%1을(를) 편집기로 열었습니다. 이 창을 닫을 때까지 저장할 때마다 업로드합니다</translation>
    </message>
    <message>
        <source>用编辑器打开</source>
        <translation>편집기로 열기</translation>
    </message>
    <message>
        <source>正在上传 %1 的最后一次保存，完成后关闭窗口</source>
        <translation>%1의 마지막 저장 내용을 업로드하는 중입니다. 끝나면 창을 닫습니다</translation>
    </message>
    <message>
        <source>无法保留 %1 的本地副本</source>
        <translation>%1의 로컬 사본을 보관할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 的修改没有上传，已保存在 %2</source>
        <translation>%1의 변경 내용이 업로드되지 않아 %2에 저장했습니다</translation>
    </message>
    <message>
        <source>修改没有上传</source>
        <translation>변경 내용이 업로드되지 않음</translation>
    </message>
    <message>
        <source>编辑器中的这些修改没有上传到服务器，已保存在本机：
%1</source>
        <translation>편집기에서 한 다음 변경 내용은 서버에 업로드되지 않아 이 컴퓨터에 저장했습니다:
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>从编辑器保存到 %1</source>
        <translation>편집기에서 %1에 저장</translation>
    </message>
    <message>
        <source>编辑器中的副本换成服务器上的内容</source>
        <translation>편집기의 사본을 서버의 내용으로 바꾸기</translation>
    </message>
</context>
<context>
    <name>sshInitDialog</name>
    <message>
        <source>例如：192.168.1.10</source>
        <translation>예: 192.168.1.10</translation>
    </message>
    <message>
        <source>默认 22</source>
        <translation>기본값 22</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>호스트:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>主机和用户名不能为空！</source>
        <translation>호스트와 사용자 이름은 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>로그인 방식:</translation>
    </message>
    <message>
        <source>登录成功后保存为会话</source>
        <translation>로그인 성공 후 세션으로 저장</translation>
    </message>
    <message>
        <source>跳板机与端口转发</source>
        <translation>점프 호스트와 포트 포워딩</translation>
    </message>
</context>
</TS>
