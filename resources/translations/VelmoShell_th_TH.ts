<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 VelmoShell</source>
        <translation>เกี่ยวกับ VelmoShell</translation>
    </message>
    <message>
        <source>安全的终端连接管理软件</source>
        <translation>ซอฟต์แวร์จัดการการเชื่อมต่อเทอร์มินัลที่ปลอดภัย</translation>
    </message>
    <message>
        <source>用户许可协议</source>
        <translation>ข้อตกลงการอนุญาตให้ใช้สิทธิ์</translation>
    </message>
    <message>
        <source>开源组件声明</source>
        <translation>ประกาศเกี่ยวกับคอมโพเนนต์โอเพนซอร์ส</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>版本: %1</source>
        <translation>เวอร์ชัน: %1</translation>
    </message>
</context>
<context>
    <name>BackupPassphraseDialog</name>
    <message>
        <source>备份口令</source>
        <translation>วลีรหัสผ่านของข้อมูลสำรอง</translation>
    </message>
    <message>
        <source>备份中的会话密码、密钥密码短语和密钥文件路径将由这个口令保护。在任何电脑上，只有知道口令才能导入它们。</source>
        <translation>รหัสผ่านของเซสชัน วลีรหัสผ่านของกุญแจ และพาธของไฟล์กุญแจในข้อมูลสำรองจะได้รับการปกป้องด้วยวลีรหัสผ่านนี้ บนคอมพิวเตอร์ใดก็ตาม จะนำเข้าได้ก็ต่อเมื่อรู้วลีรหัสผ่านเท่านั้น</translation>
    </message>
    <message>
        <source>这个备份中的会话密码、密钥密码短语和密钥文件路径受口令保护。请输入导出时设置的口令。</source>
        <translation>รหัสผ่านของเซสชัน วลีรหัสผ่านของกุญแจ และพาธของไฟล์กุญแจในข้อมูลสำรองนี้ได้รับการปกป้องด้วยวลีรหัสผ่าน โปรดป้อนวลีรหัสผ่านที่ตั้งไว้ตอนส่งออก</translation>
    </message>
    <message>
        <source>口令：</source>
        <translation>วลีรหัสผ่าน:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>ป้อนอีกครั้ง:</translation>
    </message>
    <message>
        <source>导出时不含已保存的密码</source>
        <translation>ส่งออกโดยไม่รวมรหัสผ่านที่บันทึกไว้</translation>
    </message>
    <message>
        <source>导入时不含已保存的密码</source>
        <translation>นำเข้าโดยไม่รวมรหัสผ่านที่บันทึกไว้</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>口令不能为空。</source>
        <translation>วลีรหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>两次输入的口令不一致。</source>
        <translation>วลีรหัสผ่านทั้งสองไม่ตรงกัน</translation>
    </message>
    <message>
        <source>备份口令不正确，未导入任何内容。</source>
        <translation>วลีรหัสผ่านของข้อมูลสำรองไม่ถูกต้อง ไม่มีการนำเข้าสิ่งใด</translation>
    </message>
    <message>
        <source>备份中受保护的部分已损坏，未导入任何内容。</source>
        <translation>ส่วนที่ได้รับการปกป้องของข้อมูลสำรองเสียหาย ไม่มีการนำเข้าสิ่งใด</translation>
    </message>
    <message>
        <source>这个备份是旧格式，备份文件本身就能解开其中保存的密码，不宜继续保存。导入已完成；请删除这个文件，需要时重新导出一份受口令保护的备份。</source>
        <translation>ข้อมูลสำรองนี้เป็นรูปแบบเก่า ตัวไฟล์เองสามารถเปิดรหัสผ่านที่บันทึกไว้ได้ จึงไม่ปลอดภัยที่จะเก็บไว้ การนำเข้าเสร็จแล้ว โปรดลบไฟล์นี้ และส่งออกข้อมูลสำรองใหม่ที่ป้องกันด้วยวลีรหัสผ่านเมื่อต้องการ</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>配置管理</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>ตามระบบ</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>ภาษา:</translation>
    </message>
</context>
<context>
    <name>ConfigManager</name>
    <message>
        <source>导出配置</source>
        <translation>ส่งออกการตั้งค่า</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>ไฟล์ JSON (*.json)</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>นำเข้าการตั้งค่า</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>是否覆盖当前配置？</source>
        <translation>ต้องการเขียนทับการตั้งค่าปัจจุบันหรือไม่?</translation>
    </message>
</context>
<context>
    <name>LocaleText</name>
    <message>
        <source>%1/秒</source>
        <translation>%1/วินาที</translation>
    </message>
    <message>
        <source>地址已被占用</source>
        <translation>ที่อยู่นี้ถูกใช้งานอยู่แล้ว</translation>
    </message>
    <message>
        <source>无法使用该地址</source>
        <translation>ไม่สามารถใช้ที่อยู่นี้ได้</translation>
    </message>
    <message>
        <source>权限不足</source>
        <translation>ไม่มีสิทธิ์</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>การเชื่อมต่อถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>连接被对方重置</source>
        <translation>อีกฝ่ายรีเซ็ตการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>การเชื่อมต่อหมดเวลา</translation>
    </message>
    <message>
        <source>网络不可达</source>
        <translation>ไม่สามารถเข้าถึงเครือข่ายได้</translation>
    </message>
    <message>
        <source>主机不可达</source>
        <translation>ไม่สามารถเข้าถึงโฮสต์ได้</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>ไม่มีไฟล์หรือไดเรกทอรีนี้</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>นี่คือไดเรกทอรี</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>พื้นที่ดิสก์ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>เปิดไฟล์มากเกินไป</translation>
    </message>
    <message>
        <source>找不到该主机名</source>
        <translation>ไม่พบชื่อโฮสต์</translation>
    </message>
    <message>
        <source>暂时无法解析主机名</source>
        <translation>ไม่สามารถแปลงชื่อโฮสต์ได้ชั่วคราว</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>SSH登录</source>
        <translation>เข้าสู่ระบบ SSH</translation>
    </message>
    <message>
        <source>%1 的密码：</source>
        <translation>รหัสผ่านสำหรับ %1:</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>รหัสผ่านไม่ถูกต้อง โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>密钥 %1 的密码短语：</source>
        <translation>วลีรหัสผ่านของคีย์ %1:</translation>
    </message>
    <message>
        <source>密码短语错误，请重新输入。</source>
        <translation>วลีรหัสผ่านไม่ถูกต้อง โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>回答未被接受，请重新输入。</source>
        <translation>คำตอบไม่ได้รับการยอมรับ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>保存密码短语</source>
        <translation>บันทึกวลีรหัสผ่าน</translation>
    </message>
    <message>
        <source>保存密码</source>
        <translation>บันทึกรหัสผ่าน</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>发送命令至当前窗口</source>
        <translation>ส่งคำสั่งไปยังหน้าต่างปัจจุบัน</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>SSH指纹验证</source>
        <translation>ตรวจสอบลายนิ้วมือ SSH</translation>
    </message>
    <message>
        <source>警告：%1 的主机密钥已改变！</source>
        <translation>คำเตือน: คีย์โฮสต์ของ %1 มีการเปลี่ยนแปลง!</translation>
    </message>
    <message>
        <source>未知的地址: %1</source>
        <translation>โฮสต์ที่ไม่รู้จัก: %1</translation>
    </message>
    <message>
        <source>指纹:%1</source>
        <translation>ลายนิ้วมือ: %1</translation>
    </message>
    <message>
        <source>接受一次</source>
        <translation>ยอมรับครั้งเดียว</translation>
    </message>
    <message>
        <source>信任并保存</source>
        <translation>เชื่อถือและบันทึก</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>ปฏิเสธ</translation>
    </message>
    <message>
        <source>新建连接(&amp;N)</source>
        <translation>การเชื่อมต่อใหม่(&amp;N)</translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation>การเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>创建一个新的连接.</source>
        <translation>สร้างการเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>ส่งออกการตั้งค่า</translation>
    </message>
    <message>
        <source>导出已有的连接和配置.</source>
        <translation>ส่งออกการเชื่อมต่อและการตั้งค่าที่มีอยู่</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>นำเข้าการตั้งค่า</translation>
    </message>
    <message>
        <source>导入配置至VelmoShell.</source>
        <translation>นำเข้าการตั้งค่าไปยัง VelmoShell</translation>
    </message>
    <message>
        <source>日志留存</source>
        <translation>บันทึกเซสชัน</translation>
    </message>
    <message>
        <source>留存后续终端输入和输出.</source>
        <translation>บันทึกอินพุตและเอาต์พุตของเทอร์มินัลต่อจากนี้</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>退出Velmoconsole应用程序.</source>
        <translation>ออกจากแอปพลิเคชัน VelmoShell</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>拷贝已选择的文本.</source>
        <translation>คัดลอกข้อความที่เลือก</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>粘贴已选择的文本到光标处.</source>
        <translation>วางข้อความที่เลือกที่ตำแหน่งเคอร์เซอร์</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>คัดลอกและวาง</translation>
    </message>
    <message>
        <source>拷贝已选择的文本并粘贴到光标.</source>
        <translation>คัดลอกข้อความที่เลือกและวางที่ตำแหน่งเคอร์เซอร์</translation>
    </message>
    <message>
        <source>全选/取消全选</source>
        <translation>เลือกทั้งหมด/ยกเลิกการเลือก</translation>
    </message>
    <message>
        <source>选择当前窗口所有文本或者取消选择当前窗口所有文本.</source>
        <translation>เลือกข้อความทั้งหมดในหน้าต่างปัจจุบัน หรือยกเลิกการเลือก</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>ล้างบัฟเฟอร์</translation>
    </message>
    <message>
        <source>清空缓冲区内容.</source>
        <translation>ล้างเนื้อหาในบัฟเฟอร์</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>ล้างหน้าจอ</translation>
    </message>
    <message>
        <source>清空屏幕显示内容.</source>
        <translation>ล้างเนื้อหาที่แสดงบนหน้าจอ</translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation>แถบเมนู</translation>
    </message>
    <message>
        <source>控制菜单栏是否显示.</source>
        <translation>แสดงหรือซ่อนแถบเมนู</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>แถบเครื่องมือ</translation>
    </message>
    <message>
        <source>控制工具栏是否显示.</source>
        <translation>แสดงหรือซ่อนแถบเครื่องมือ</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>จัดการการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>进行连接管理.</source>
        <translation>จัดการการเชื่อมต่อต่างๆ</translation>
    </message>
    <message>
        <source>命令窗口</source>
        <translation>หน้าต่างคำสั่ง</translation>
    </message>
    <message>
        <source>控制命令窗口是否显示.</source>
        <translation>แสดงหรือซ่อนหน้าต่างคำสั่ง</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>การตั้งค่าการเชื่อมต่อปัจจุบัน</translation>
    </message>
    <message>
        <source>修改当前连接配置.</source>
        <translation>แก้ไขการตั้งค่าการเชื่อมต่อปัจจุบัน</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>การตั้งค่าการเชื่อมต่อเริ่มต้น</translation>
    </message>
    <message>
        <source>修改默认连接配置.</source>
        <translation>แก้ไขการตั้งค่าการเชื่อมต่อเริ่มต้น</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>การตั้งค่าทั่วไป</translation>
    </message>
    <message>
        <source>修改全局配置.</source>
        <translation>แก้ไขการตั้งค่าทั่วไป</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>แท็บ</translation>
    </message>
    <message>
        <source>控制标签是否展示.</source>
        <translation>แสดงหรือซ่อนแท็บ</translation>
    </message>
    <message>
        <source>垂直平铺</source>
        <translation>เรียงแนวตั้ง</translation>
    </message>
    <message>
        <source>配置连接窗口为垂直平铺.</source>
        <translation>จัดเรียงหน้าต่างการเชื่อมต่อในแนวตั้ง</translation>
    </message>
    <message>
        <source>水平平铺</source>
        <translation>เรียงแนวนอน</translation>
    </message>
    <message>
        <source>配置连接窗口为水平平铺.</source>
        <translation>จัดเรียงหน้าต่างการเชื่อมต่อในแนวนอน</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>เอกสารช่วยเหลือ</translation>
    </message>
    <message>
        <source>程序帮助说明文档.</source>
        <translation>เอกสารช่วยเหลือของโปรแกรม</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>ตรวจหาการอัปเดต</translation>
    </message>
    <message>
        <source>检查软件更新.</source>
        <translation>ตรวจหาการอัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <source>关于维尔莫终端</source>
        <translation>เกี่ยวกับ VelmoShell</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>อัปโหลดไฟล์</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>มุมมอง</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>ตัวเลือก</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>ช่วยเหลือ</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>การเชื่อมต่อถูกตัดแล้ว</translation>
    </message>
    <message>
        <source>服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。
新指纹: %1</source>
        <translation>คีย์ที่เซิร์ฟเวอร์ส่งมาไม่ตรงกับลายนิ้วมือที่บันทึกไว้ อาจมีผู้อื่นกำลังดักจับการเชื่อมต่อนี้
ลายนิ้วมือใหม่: %1</translation>
    </message>
    <message>
        <source>正在连接 %1@%2:%3 ...</source>
        <translation>กำลังเชื่อมต่อ %1@%2:%3 ...</translation>
    </message>
    <message>
        <source>启动更新程序...</source>
        <translation>กำลังเริ่มโปรแกรมอัปเดต...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>เทอร์มินัล</translation>
    </message>
    <message>
        <source>Terminal未打开，无法操作日志！</source>
        <translation>ไม่ได้เปิดเทอร์มินัล จึงจัดการบันทึกไม่ได้!</translation>
    </message>
    <message>
        <source>连接异常，无法操作日志！</source>
        <translation>การเชื่อมต่อผิดปกติ จึงจัดการบันทึกไม่ได้!</translation>
    </message>
    <message>
        <source>Terminal未打开，无法打开对应sftp窗口！</source>
        <translation>ไม่ได้เปิดเทอร์มินัล จึงเปิดหน้าต่าง SFTP ที่เกี่ยวข้องไม่ได้!</translation>
    </message>
    <message>
        <source>连接异常，无法打开对应sftp窗口！</source>
        <translation>การเชื่อมต่อผิดปกติ จึงเปิดหน้าต่าง SFTP ที่เกี่ยวข้องไม่ได้!</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>อัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即前往更新？</source>
        <translation>พบเวอร์ชันใหม่ ต้องการอัปเดตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>去更新</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>ยืนยันการปิด</translation>
    </message>
    <message>
        <source>仍有 %1 个会话处于连接状态，确定要退出吗？</source>
        <translation>ยังมี %1 เซสชันที่เชื่อมต่ออยู่ ต้องการออกหรือไม่</translation>
    </message>
    <message>
        <source>此会话仍处于连接状态，确定要关闭吗？</source>
        <translation>เซสชันนี้ยังเชื่อมต่ออยู่ ต้องการปิดหรือไม่</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>不再询问</source>
        <translation>ไม่ต้องถามอีก</translation>
    </message>
    <message>
        <source>%1 秒后自动重新连接，按 Enter 键立即重新连接</source>
        <translation>จะเชื่อมต่อใหม่อัตโนมัติใน %1 วินาที กด Enter เพื่อเชื่อมต่อใหม่ทันที</translation>
    </message>
    <message>
        <source>按 Enter 键重新连接</source>
        <translation>กด Enter เพื่อเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>维尔莫终端</source>
        <translation>เทอร์มินัล Velmo</translation>
    </message>
    <message>
        <source>双击左侧的会话即可连接，或者：</source>
        <translation>ดับเบิลคลิกเซสชันทางซ้ายเพื่อเชื่อมต่อ หรือ:</translation>
    </message>
    <message>
        <source>配置已导入：%1 个会话，%2 个文件夹。</source>
        <translation>นำเข้าการตั้งค่าแล้ว: %1 เซสชัน, %2 โฟลเดอร์</translation>
    </message>
    <message>
        <source>隧道...</source>
        <translation>อุโมงค์...</translation>
    </message>
    <message>
        <source>当前连接的端口转发及其状态</source>
        <translation>การส่งต่อพอร์ตของการเชื่อมต่อปัจจุบันและสถานะ</translation>
    </message>
    <message>
        <source>隧道</source>
        <translation>อุโมงค์</translation>
    </message>
    <message>
        <source>请先打开一个连接。</source>
        <translation>โปรดเปิดการเชื่อมต่อก่อน</translation>
    </message>
    <message>
        <source>广播输入：%1 个终端接收</source>
        <translation>กระจายอินพุต: %1 เทอร์มินัลกำลังรับ</translation>
    </message>
    <message>
        <source>停止广播</source>
        <translation>หยุดกระจายอินพุต</translation>
    </message>
    <message>
        <source>“%1”已断开，不再接收广播</source>
        <translation>&quot;%1&quot; ตัดการเชื่อมต่อแล้วและไม่รับอินพุตที่กระจายอีก</translation>
    </message>
    <message>
        <source>本地终端</source>
        <translation>เทอร์มินัลในเครื่อง</translation>
    </message>
    <message>
        <source>在本机打开一个登录 shell.</source>
        <translation>เปิดเชลล์ล็อกอินบนเครื่องนี้</translation>
    </message>
    <message>
        <source>广播输入</source>
        <translation>กระจายอินพุต</translation>
    </message>
    <message>
        <source>广播输入 (Ctrl+Shift+B)</source>
        <translation>กระจายอินพุต (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>在一个终端中输入的内容同时发送到所有接收广播的终端.</source>
        <translation>สิ่งที่พิมพ์ในเทอร์มินัลหนึ่งจะส่งไปยังทุกเทอร์มินัลที่รับพร้อมกัน</translation>
    </message>
    <message>
        <source>本地终端没有文件传输窗口。</source>
        <translation>เทอร์มินัลในเครื่องไม่มีหน้าต่างโอนไฟล์</translation>
    </message>
    <message>
        <source>无法启动 shell %1：%2</source>
        <translation>ไม่สามารถเริ่มเชลล์ %1: %2</translation>
    </message>
    <message>
        <source>shell 以状态 %1 退出</source>
        <translation>เชลล์สิ้นสุดด้วยสถานะ %1</translation>
    </message>
    <message>
        <source>本地 shell 已退出</source>
        <translation>เชลล์ในเครื่องสิ้นสุดแล้ว</translation>
    </message>
    <message>
        <source>按 Enter 键重新启动 shell</source>
        <translation>กด Enter เพื่อเริ่มเชลล์ใหม่</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>คำสั่งที่บันทึกไว้</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>ไม่สามารถบันทึก %1 เซสชัน: %2</translation>
    </message>
    <message>
        <source>锁定已保存的密码</source>
        <translation>ล็อกรหัสผ่านที่บันทึกไว้</translation>
    </message>
    <message>
        <source>从内存中清除主密钥，下次需要时再询问.</source>
        <translation>ล้างกุญแจหลักออกจากหน่วยความจำ และจะถามอีกครั้งเมื่อต้องใช้</translation>
    </message>
    <message>
        <source>主密码…</source>
        <translation>รหัสผ่านหลัก…</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>รหัสผ่านหลัก</translation>
    </message>
    <message>
        <source>设置或更改保护已保存密码的主密码.</source>
        <translation>ตั้งหรือเปลี่ยนรหัสผ่านหลักที่ปกป้องรหัสผ่านที่บันทึกไว้</translation>
    </message>
    <message>
        <source>本地终端没有隧道。</source>
        <translation>เทอร์มินัลภายในเครื่องไม่มีอุโมงค์</translation>
    </message>
</context>
<context>
    <name>MasterKeyDialog</name>
    <message>
        <source>主密码保护已保存的会话密码、密钥密码短语和密钥文件路径。请输入主密码以使用它们。</source>
        <translation>รหัสผ่านหลักปกป้องรหัสผ่านของเซสชัน วลีรหัสผ่านของกุญแจ และพาธของไฟล์กุญแจที่บันทึกไว้ โปรดป้อนรหัสผ่านหลักเพื่อใช้งาน</translation>
    </message>
    <message>
        <source>没有可用的桌面密钥环。请设置一个主密码来保护已保存的会话密码、密钥密码短语和密钥文件路径。每次启动时会询问一次。</source>
        <translation>ไม่มีพวงกุญแจของเดสก์ท็อปให้ใช้ โปรดตั้งรหัสผ่านหลักเพื่อปกป้องรหัสผ่านของเซสชัน วลีรหัสผ่านของกุญแจ และพาธของไฟล์กุญแจที่บันทึกไว้ ระบบจะถามหนึ่งครั้งทุกครั้งที่เริ่มโปรแกรม</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将移出设置文件。没有可用的桌面密钥环，请设置一个主密码来保护它。每次启动时会询问一次。</source>
        <translation>กุญแจหลักที่ปกป้องรหัสผ่านที่บันทึกไว้จะถูกย้ายออกจากไฟล์การตั้งค่า ไม่มีพวงกุญแจของเดสก์ท็อปให้ใช้ โปรดตั้งรหัสผ่านหลักเพื่อปกป้องกุญแจนี้ ระบบจะถามหนึ่งครั้งทุกครั้งที่เริ่มโปรแกรม</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将不再保存在桌面密钥环中，而由主密码保护。每次启动时会询问一次。</source>
        <translation>กุญแจหลักที่ปกป้องรหัสผ่านที่บันทึกไว้จะไม่ถูกเก็บในพวงกุญแจของเดสก์ท็อปอีกต่อไป แต่จะได้รับการปกป้องด้วยรหัสผ่านหลัก ระบบจะถามหนึ่งครั้งทุกครั้งที่เริ่มโปรแกรม</translation>
    </message>
    <message>
        <source>请输入当前主密码和新主密码。会话文件不会改动。</source>
        <translation>โปรดป้อนรหัสผ่านหลักปัจจุบันและรหัสผ่านหลักใหม่ ไฟล์เซสชันจะไม่ถูกเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>请设置新的主密码。之前保存的密码已无法恢复。</source>
        <translation>โปรดตั้งรหัสผ่านหลักใหม่ รหัสผ่านที่บันทึกไว้ก่อนหน้านี้ไม่สามารถกู้คืนได้</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>รหัสผ่านหลัก</translation>
    </message>
    <message>
        <source>主密码：</source>
        <translation>รหัสผ่านหลัก:</translation>
    </message>
    <message>
        <source>当前主密码：</source>
        <translation>รหัสผ่านหลักปัจจุบัน:</translation>
    </message>
    <message>
        <source>新主密码：</source>
        <translation>รหัสผ่านหลักใหม่:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>ป้อนอีกครั้ง:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>忘记主密码…</source>
        <translation>ลืมรหัสผ่านหลัก…</translation>
    </message>
    <message>
        <source>主密码不能为空。</source>
        <translation>รหัสผ่านหลักต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>两次输入的主密码不一致。</source>
        <translation>รหัสผ่านหลักทั้งสองไม่ตรงกัน</translation>
    </message>
    <message>
        <source>没有主密码就无法打开已保存的会话密码、密钥密码短语和密钥文件路径，它们将会丢失；会话本身会保留。

要设置新的主密码并从头开始吗？</source>
        <translation>หากไม่มีรหัสผ่านหลัก จะไม่สามารถเปิดรหัสผ่านของเซสชัน วลีรหัสผ่านของกุญแจ และพาธของไฟล์กุญแจที่บันทึกไว้ได้ และข้อมูลเหล่านี้จะสูญหาย ส่วนตัวเซสชันยังคงอยู่

ต้องการตั้งรหัสผ่านหลักใหม่และเริ่มต้นใหม่หรือไม่?</translation>
    </message>
    <message>
        <source>主密码不正确。</source>
        <translation>รหัสผ่านหลักไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：它可能已被锁定，也可能已丢失这个主密钥。若已锁定，请解锁后重新启动本程序。

若已丢失，已保存的会话密码、密钥密码短语和密钥文件路径无法恢复，会话本身会保留。要用新的主密钥从头开始吗？</source>
        <translation>พวงกุญแจของเดสก์ท็อปไม่ส่งกุญแจหลักที่ปกป้องรหัสผ่านที่บันทึกไว้ อาจถูกล็อกอยู่ หรืออาจทำกุญแจนี้หายไปแล้ว หากถูกล็อก โปรดปลดล็อกแล้วเริ่มโปรแกรมนี้ใหม่

หากหายไปแล้ว จะไม่สามารถกู้คืนรหัสผ่านของเซสชัน วลีรหัสผ่านของกุญแจ และพาธของไฟล์กุญแจที่บันทึกไว้ได้ ส่วนตัวเซสชันยังคงอยู่ ต้องการเริ่มต้นใหม่ด้วยกุญแจหลักใหม่หรือไม่?</translation>
    </message>
    <message>
        <source>无法保存保护密码的主密钥：%1
本次运行中不会保存新的密码。</source>
        <translation>ไม่สามารถเก็บกุญแจหลักที่ปกป้องรหัสผ่านได้: %1
จะไม่มีการบันทึกรหัสผ่านใหม่ระหว่างการทำงานครั้งนี้</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：%1
本次运行中已保存的密码不可用，会话本身不受影响。</source>
        <translation>พวงกุญแจของเดสก์ท็อปไม่ส่งกุญแจหลักที่ปกป้องรหัสผ่านที่บันทึกไว้: %1
รหัสผ่านที่บันทึกไว้จะใช้ไม่ได้ระหว่างการทำงานครั้งนี้ ส่วนตัวเซสชันไม่ได้รับผลกระทบ</translation>
    </message>
    <message>
        <source>无法把主密钥移出设置文件：%1
主密钥仍留在原处，已保存的密码照常可用。下次启动时会再试一次。</source>
        <translation>ไม่สามารถย้ายกุญแจหลักออกจากไฟล์การตั้งค่าได้: %1
กุญแจหลักยังอยู่ที่เดิม และรหัสผ่านที่บันทึกไว้ใช้งานได้ตามปกติ จะลองอีกครั้งเมื่อเริ่มโปรแกรมครั้งถัดไป</translation>
    </message>
    <message>
        <source>保存主密钥的文件已损坏：%1
已保存的密码本次不可用，文件未被改动。</source>
        <translation>ไฟล์ที่เก็บกุญแจหลักเสียหาย: %1
รหัสผ่านที่บันทึกไว้ใช้ไม่ได้ในครั้งนี้ และไฟล์ไม่ได้ถูกเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>ไม่สามารถเขียน %1</translation>
    </message>
</context>
<context>
    <name>PortForwarder</name>
    <message>
        <source>无法监听 %1:%2：%3</source>
        <translation>ไม่สามารถรอรับที่ %1:%2: %3</translation>
    </message>
    <message>
        <source>服务器拒绝在 %1:%2 监听（可能禁用了端口转发）</source>
        <translation>เซิร์ฟเวอร์ปฏิเสธการรอรับที่ %1:%2 (อาจปิดการส่งต่อพอร์ตไว้)</translation>
    </message>
    <message>
        <source>服务器无法在 %1:%2 监听：%3</source>
        <translation>เซิร์ฟเวอร์ไม่สามารถรอรับที่ %1:%2: %3</translation>
    </message>
    <message>
        <source>无法连接到 %1:%2：%3</source>
        <translation>ไม่สามารถเชื่อมต่อ %1:%2: %3</translation>
    </message>
    <message>
        <source>SOCKS 请求无效：%1</source>
        <translation>คำขอ SOCKS ไม่ถูกต้อง: %1</translation>
    </message>
    <message>
        <source>服务器无法连接到 %1:%2：%3</source>
        <translation>เซิร์ฟเวอร์ไม่สามารถเชื่อมต่อ %1:%2: %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Unable to load document.</source>
        <translation>ไม่สามารถโหลดเอกสารได้</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>SavedCommandsPanel</name>
    <message>
        <source>新建</source>
        <translation>สร้างใหม่</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>发送到当前终端</source>
        <translation>ส่งไปยังเทอร์มินัลปัจจุบัน</translation>
    </message>
    <message>
        <source>发送到广播终端</source>
        <translation>ส่งไปยังเทอร์มินัลที่รับการกระจาย</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>คำสั่งที่บันทึกไว้</translation>
    </message>
    <message>
        <source>用 {{名称}} 标出发送前要填写的部分，例如 tail -n 100 {{文件}}</source>
        <translation>ใช้ {{ชื่อ}} ทำเครื่องหมายส่วนที่ต้องกรอกก่อนส่ง เช่น tail -n 100 {{ไฟล์}}</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>คำสั่ง</translation>
    </message>
    <message>
        <source>名称和命令都不能为空。</source>
        <translation>ชื่อและคำสั่งต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>发送前请填写：</source>
        <translation>กรอกก่อนส่ง:</translation>
    </message>
    <message>
        <source>还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。</source>
        <translation>ยังไม่มีคำสั่งที่บันทึกไว้ คลิก “สร้างใหม่” เพื่อบันทึกคำสั่งที่ใช้บ่อย แล้วดับเบิลคลิกเพื่อส่งไปยังเทอร์มินัล</translation>
    </message>
</context>
<context>
    <name>SessionAuthFields</name>
    <message>
        <source>自动（代理、密钥、密码）</source>
        <translation>อัตโนมัติ (เอเจนต์ คีย์ รหัสผ่าน)</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>密钥文件</source>
        <translation>ไฟล์คีย์</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>เรียกดู...</translation>
    </message>
    <message>
        <source>选择私钥文件</source>
        <translation>เลือกไฟล์คีย์ส่วนตัว</translation>
    </message>
    <message>
        <source>私钥文件路径</source>
        <translation>เส้นทางไฟล์คีย์ส่วนตัว</translation>
    </message>
</context>
<context>
    <name>SessionManager</name>
    <message>
        <source>确认</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>删除会话？</source>
        <translation>ลบเซสชันหรือไม่?</translation>
    </message>
    <message>
        <source>重命名文件夹</source>
        <translation>เปลี่ยนชื่อโฟลเดอร์</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>删除此文件夹和所有内部会话？</source>
        <translation>ลบโฟลเดอร์นี้และเซสชันทั้งหมดภายในหรือไม่?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ได้</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>删除文件夹</source>
        <translation>ลบโฟลเดอร์</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>เซสชันใหม่</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>从 ~/.ssh/config 导入</source>
        <translation>นำเข้าจาก ~/.ssh/config</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>已从 ~/.ssh/config 导入 %1 个会话到文件夹 %2。</source>
        <translation>นำเข้า %1 เซสชันจาก ~/.ssh/config ไปยังโฟลเดอร์ %2 แล้ว</translation>
    </message>
    <message>
        <source>无法移动</source>
        <translation>ไม่สามารถย้ายได้</translation>
    </message>
    <message>
        <source>目标位置已有同名项目，或文件无法移动，以下项目留在原处：
%1</source>
        <translation>ปลายทางมีรายการชื่อเดียวกันอยู่แล้ว หรือไม่สามารถย้ายไฟล์ได้ รายการต่อไปนี้ยังอยู่ที่เดิม:
%1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>此文件夹中已有名为 %1 的会话。</source>
        <translation>โฟลเดอร์นี้มีเซสชันชื่อ %1 อยู่แล้ว</translation>
    </message>
    <message>
        <source>会话名称“%1”太长（最多 %2 字节），会话未保存。</source>
        <translation>ชื่อเซสชัน &quot;%1&quot; ยาวเกินไป (ไม่เกิน %2 ไบต์) จึงไม่ได้บันทึกเซสชัน</translation>
    </message>
    <message>
        <source>无法保存会话“%1”。</source>
        <translation>ไม่สามารถบันทึกเซสชัน &quot;%1&quot; ได้</translation>
    </message>
    <message>
        <source>正在从 ~/.ssh/config 导入会话…</source>
        <translation>กำลังนำเข้าเซสชันจาก ~/.ssh/config…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>ไม่สามารถบันทึก %1 เซสชัน: %2</translation>
    </message>
</context>
<context>
    <name>SessionTunnelFields</name>
    <message>
        <source>跳板机：</source>
        <translation>โฮสต์กระโดด:</translation>
    </message>
    <message>
        <source>会话名称或 用户@主机:端口，多个按顺序用逗号分隔</source>
        <translation>ชื่อเซสชันหรือ ผู้ใช้@โฮสต์:พอร์ต หลายรายการเรียงตามลำดับคั่นด้วยจุลภาค</translation>
    </message>
    <message>
        <source>端口转发：</source>
        <translation>การส่งต่อพอร์ต:</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>监听地址</source>
        <translation>ที่อยู่รอรับ</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>พอร์ตรอรับ</translation>
    </message>
    <message>
        <source>目标主机</source>
        <translation>โฮสต์ปลายทาง</translation>
    </message>
    <message>
        <source>目标端口</source>
        <translation>พอร์ตปลายทาง</translation>
    </message>
    <message>
        <source>添加转发</source>
        <translation>เพิ่มการส่งต่อ</translation>
    </message>
    <message>
        <source>删除转发</source>
        <translation>ลบการส่งต่อ</translation>
    </message>
    <message>
        <source>X11 转发（远程图形程序显示在本机）</source>
        <translation>ส่งต่อ X11 (โปรแกรมกราฟิกระยะไกลแสดงบนเครื่องนี้)</translation>
    </message>
    <message>
        <source>只转发端口，不打开终端</source>
        <translation>ส่งต่อพอร์ตเท่านั้น ไม่เปิดเทอร์มินัล</translation>
    </message>
    <message>
        <source>端口转发</source>
        <translation>การส่งต่อพอร์ต</translation>
    </message>
    <message>
        <source>第 %1 行的端口转发不完整或端口无效。</source>
        <translation>การส่งต่อพอร์ตในแถวที่ %1 ไม่ครบหรือพอร์ตไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>转发 %1 将在 %2 上监听，其他计算机也可能通过它连接。仍要这样设置吗？</source>
        <translation>การส่งต่อ %1 จะรอรับที่ %2 ซึ่งคอมพิวเตอร์อื่นอาจเชื่อมต่อผ่านได้ด้วย ต้องการตั้งค่าแบบนี้หรือไม่</translation>
    </message>
    <message>
        <source>本地 (-L)</source>
        <translation>ภายใน (-L)</translation>
    </message>
    <message>
        <source>远程 (-R)</source>
        <translation>ระยะไกล (-R)</translation>
    </message>
    <message>
        <source>动态 SOCKS (-D)</source>
        <translation>SOCKS แบบไดนามิก (-D)</translation>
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
        <translation>การเชื่อมต่อ: %1</translation>
    </message>
</context>
<context>
    <name>SftpWorker</name>
    <message>
        <source>无法连接到 %1:%2</source>
        <translation>ไม่สามารถเชื่อมต่อกับ %1:%2</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>ไม่ได้ยอมรับคีย์โฮสต์</translation>
    </message>
    <message>
        <source>SFTP连接无效</source>
        <translation>การเชื่อมต่อ SFTP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>本地文件不存在</source>
        <translation>ไม่มีไฟล์นี้ในเครื่อง</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>อัปโหลดล้มเหลว</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>ดาวน์โหลดล้มเหลว</translation>
    </message>
    <message>
        <source>本地目录不存在</source>
        <translation>ไม่มีไดเรกทอรีนี้ในเครื่อง</translation>
    </message>
    <message>
        <source>文件夹上传失败</source>
        <translation>อัปโหลดโฟลเดอร์ล้มเหลว</translation>
    </message>
    <message>
        <source>无法创建本地目录</source>
        <translation>ไม่สามารถสร้างไดเรกทอรีในเครื่องได้</translation>
    </message>
    <message>
        <source>文件夹下载失败</source>
        <translation>ดาวน์โหลดโฟลเดอร์ล้มเหลว</translation>
    </message>
    <message>
        <source>上传 %1</source>
        <translation>อัปโหลด %1</translation>
    </message>
    <message>
        <source>下载 %1</source>
        <translation>ดาวน์โหลด %1</translation>
    </message>
    <message>
        <source>上传目录 %1</source>
        <translation>อัปโหลดโฟลเดอร์ %1</translation>
    </message>
    <message>
        <source>下载文件夹 %1</source>
        <translation>ดาวน์โหลดโฟลเดอร์ %1</translation>
    </message>
    <message>
        <source>文件夹中的条目超过 %1 个，下载已停止</source>
        <translation>โฟลเดอร์มีรายการมากกว่า %1 รายการ จึงหยุดการดาวน์โหลด</translation>
    </message>
    <message>
        <source>文件夹层级超过 %1 层，下载已停止</source>
        <translation>โฟลเดอร์ซ้อนลึกเกิน %1 ชั้น จึงหยุดการดาวน์โหลด</translation>
    </message>
    <message>
        <source>本地已有同名的符号链接：%1</source>
        <translation>มีลิงก์สัญลักษณ์ชื่อเดียวกันอยู่ในเครื่องแล้ว: %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>ข้ามแล้ว</translation>
    </message>
    <message>
        <source>无法完整读取远程文件夹 %1，下载已停止</source>
        <translation>อ่านโฟลเดอร์ระยะไกล %1 ได้ไม่ครบ จึงหยุดดาวน์โหลด</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>连接被拒绝：%1</source>
        <translation>การเชื่อมต่อถูกปฏิเสธ: %1</translation>
    </message>
    <message>
        <source>找不到主机：%1</source>
        <translation>ไม่พบโฮสต์: %1</translation>
    </message>
    <message>
        <source>连接超时：%1</source>
        <translation>หมดเวลาการเชื่อมต่อ: %1</translation>
    </message>
    <message>
        <source>无法连接到 %1：%2</source>
        <translation>ไม่สามารถเชื่อมต่อกับ %1: %2</translation>
    </message>
    <message>
        <source>SSH握手失败：%1</source>
        <translation>การจับมือ SSH ล้มเหลว: %1</translation>
    </message>
    <message>
        <source>登录失败。服务器接受：%1；已尝试：%2</source>
        <translation>เข้าสู่ระบบล้มเหลว เซิร์ฟเวอร์ยอมรับ: %1; ที่ลองแล้ว: %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>无法打开终端：%1</source>
        <translation>ไม่สามารถเปิดเทอร์มินัล: %1</translation>
    </message>
    <message>
        <source>未设置密钥文件</source>
        <translation>ไม่ได้ตั้งไฟล์คีย์</translation>
    </message>
    <message>
        <source>没有代理</source>
        <translation>ไม่มีเอเจนต์</translation>
    </message>
    <message>
        <source>密钥被拒绝</source>
        <translation>คีย์ถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>代理中没有密钥</source>
        <translation>ไม่มีคีย์ในเอเจนต์</translation>
    </message>
    <message>
        <source>无法读取密钥文件</source>
        <translation>อ่านไฟล์คีย์ไม่ได้</translation>
    </message>
    <message>
        <source>需要密码短语</source>
        <translation>ต้องใช้วลีรหัสผ่าน</translation>
    </message>
    <message>
        <source>密码短语错误</source>
        <translation>วลีรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>回答被拒绝</source>
        <translation>คำตอบถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>รหัสผ่านถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>没有保存密码</source>
        <translation>ไม่ได้บันทึกรหัสผ่าน</translation>
    </message>
    <message>
        <source>主机密钥已改变，连接未建立</source>
        <translation>คีย์ของโฮสต์เปลี่ยนไป จึงไม่ได้เชื่อมต่อ</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>ไม่ยอมรับคีย์ของโฮสต์</translation>
    </message>
    <message>
        <source>%1:%2 在 %3 秒内未完成 SSH 握手</source>
        <translation>%1:%2 ไม่ได้ทำการจับมือ SSH ให้เสร็จภายใน %3 วินาที</translation>
    </message>
    <message>
        <source>服务器已 %1 秒无应答</source>
        <translation>ไม่มีการตอบกลับจากเซิร์ฟเวอร์เป็นเวลา %1 วินาที</translation>
    </message>
    <message>
        <source>跳板机 %1/%2：%3</source>
        <translation>โฮสต์กระโดด %1 จาก %2: %3</translation>
    </message>
    <message>
        <source>%1：无法连接到下一跳 %2:%3（%4）</source>
        <translation>%1: ไม่สามารถเชื่อมต่อฮอปถัดไป %2:%3 (%4)</translation>
    </message>
    <message>
        <source>目标主机：%1</source>
        <translation>โฮสต์ปลายทาง: %1</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>选择日志文件保存路径</source>
        <translation>เลือกตำแหน่งที่จะบันทึกไฟล์ล็อก</translation>
    </message>
    <message>
        <source>日志文件 (*.log);;所有文件 (*)</source>
        <translation>ไฟล์ล็อก (*.log);;ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>未选择日志文件，是否取消开启日志？</source>
        <translation>ยังไม่ได้เลือกไฟล์ล็อก ต้องการยกเลิกการเปิดบันทึกหรือไม่?</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>คัดลอกและวาง</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>ล้างบัฟเฟอร์</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>ล้างหน้าจอ</translation>
    </message>
    <message>
        <source>确认粘贴</source>
        <translation>ยืนยันการวาง</translation>
    </message>
    <message>
        <source>要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？</source>
        <translation>ข้อความที่จะวางมี %1 บรรทัด และแต่ละบรรทัดจะถูกเรียกใช้เป็นคำสั่งทันที ต้องการส่งหรือไม่</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>ตรงตามตัวพิมพ์</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>ไม่พบรายการที่ตรงกัน</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>คัดลอกลิงก์</translation>
    </message>
    <message>
        <source>无法打开日志文件：%1
%2</source>
        <translation>ไม่สามารถเปิดไฟล์บันทึก: %1
%2</translation>
    </message>
    <message>
        <source>广播接收中</source>
        <translation>กำลังรับอินพุตที่กระจาย</translation>
    </message>
    <message>
        <source>未接收广播</source>
        <translation>ไม่ได้รับอินพุตที่กระจาย</translation>
    </message>
    <message>
        <source>点击后此终端不再接收广播输入</source>
        <translation>คลิกเพื่อให้เทอร์มินัลนี้หยุดรับอินพุตที่กระจาย</translation>
    </message>
    <message>
        <source>点击后此终端也接收广播输入</source>
        <translation>คลิกเพื่อให้เทอร์มินัลนี้รับอินพุตที่กระจายด้วย</translation>
    </message>
</context>
<context>
    <name>TunnelsDialog</name>
    <message>
        <source>类型</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>รอรับที่</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>ปลายทาง</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>รับ</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>รายละเอียด</translation>
    </message>
    <message>
        <source>隧道 - %1</source>
        <translation>อุโมงค์ - %1</translation>
    </message>
    <message>
        <source>此会话没有端口转发。可在会话设置中添加。</source>
        <translation>เซสชันนี้ไม่มีการส่งต่อพอร์ต เพิ่มได้ในการตั้งค่าเซสชัน</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>ภายใน</translation>
    </message>
    <message>
        <source>远程</source>
        <translation>ระยะไกล</translation>
    </message>
    <message>
        <source>服务器 %1</source>
        <translation>เซิร์ฟเวอร์ %1</translation>
    </message>
    <message>
        <source>动态</source>
        <translation>ไดนามิก</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>ไม่ได้เชื่อมต่อ</translation>
    </message>
    <message>
        <source>正在监听</source>
        <translation>กำลังรอรับ</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>ล้มเหลว</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>正在检查更新...</source>
        <translation>กำลังตรวจหาการอัปเดต...</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>อัปเดตทันที</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>อัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <source>发现新版本:</source>
        <translation>พบเวอร์ชันใหม่:</translation>
    </message>
    <message>
        <source>更新时间:</source>
        <translation>เวลาอัปเดต:</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>✔ 发现新版本:</source>
        <translation>✔ พบเวอร์ชันใหม่:</translation>
    </message>
    <message>
        <source>🕒 更新时间:</source>
        <translation>🕒 เวลาอัปเดต:</translation>
    </message>
    <message>
        <source>—— 更新内容 ——</source>
        <translation>—— รายละเอียดการอัปเดต ——</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>คุณใช้เวอร์ชันล่าสุดอยู่แล้ว</translation>
    </message>
    <message>
        <source>✔ 未检测到新版本</source>
        <translation>✔ ไม่พบเวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>✅ 下载完成: </source>
        <translation>✅ ดาวน์โหลดเสร็จแล้ว: </translation>
    </message>
    <message>
        <source>更新下载完成</source>
        <translation>ดาวน์โหลดการอัปเดตเสร็จแล้ว</translation>
    </message>
    <message>
        <source>更新包已下载完成，是否立即重启并安装？</source>
        <translation>ดาวน์โหลดแพ็กเกจอัปเดตเสร็จแล้ว ต้องการรีสตาร์ตและติดตั้งทันทีหรือไม่?</translation>
    </message>
    <message>
        <source>🔄 用户确认立即安装，正在重启更新...</source>
        <translation>🔄 ยืนยันการติดตั้งแล้ว กำลังรีสตาร์ตเพื่ออัปเดต...</translation>
    </message>
    <message>
        <source>⏸️ 用户选择暂不安装</source>
        <translation>⏸️ เลื่อนการติดตั้งไว้ก่อน</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>กำลังดาวน์โหลด...</translation>
    </message>
    <message>
        <source>🚀 开始下载更新包...</source>
        <translation>🚀 เริ่มดาวน์โหลดแพ็กเกจอัปเดต...</translation>
    </message>
    <message>
        <source>开始检查更新...</source>
        <translation>เริ่มตรวจสอบการอัปเดต...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>ตรวจสอบการอัปเดตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>%1% 已下载 (%2 / %3)</source>
        <translation>ดาวน์โหลดแล้ว %1% (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>❌ 无效的更新地址: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ ที่อยู่สำหรับอัปเดตไม่ถูกต้อง: %1 โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>网络请求失败，重试中...</source>
        <translation>คำขอเครือข่ายล้มเหลว กำลังลองใหม่...</translation>
    </message>
    <message>
        <source>❌ 网络错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ ข้อผิดพลาดเครือข่าย: %1 โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>❌ 无效的JSON响应，请稍后再试或联系技术支持。</source>
        <translation>❌ การตอบกลับ JSON ไม่ถูกต้อง โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>❌ Manifest下载错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ ข้อผิดพลาดในการดาวน์โหลด manifest: %1 โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>❌ manifest JSON异常，请稍后再试或联系技术支持。</source>
        <translation>❌ JSON ของ manifest ผิดรูปแบบ โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>没有适用于该平台的软件包: %1,请联系开发人员获取支持。</source>
        <translation>ไม่มีแพ็กเกจสำหรับแพลตฟอร์มนี้: %1 โปรดติดต่อผู้พัฒนาเพื่อขอความช่วยเหลือ</translation>
    </message>
    <message>
        <source>❌ Manifest路径为空，请稍后再试或联系技术支持。</source>
        <translation>❌ เส้นทาง manifest ว่างเปล่า โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。</source>
        <translation>❌ ตรวจหาการอัปเดตล้มเหลวหลังจากลองใหม่หลายครั้ง โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>❌ 下载URL为空，请稍后再试或联系技术支持。</source>
        <translation>❌ URL สำหรับดาวน์โหลดว่างเปล่า โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>❌ 无法写入文件，请检查文件权限或联系技术支持。</source>
        <translation>❌ ไม่สามารถเขียนไฟล์ได้ โปรดตรวจสอบสิทธิ์ของไฟล์หรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>开始下载更新包...</source>
        <translation>เริ่มดาวน์โหลดแพ็กเกจอัปเดต...</translation>
    </message>
    <message>
        <source>❌ 下载错误%1，请稍后再试或联系技术支持。</source>
        <translation>❌ ข้อผิดพลาดในการดาวน์โหลด: %1 โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>❌ HTTP错误：%1，请稍后再试或联系技术支持。</source>
        <translation>❌ ข้อผิดพลาด HTTP: %1 โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。</source>
        <translation>การตรวจสอบ checksum ล้มเหลว! ค่าที่คาดไว้: %1 ค่าจริง: %2 โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>✅ 下载更新文件成功！</source>
        <translation>✅ ดาวน์โหลดไฟล์อัปเดตสำเร็จ!</translation>
    </message>
    <message>
        <source>文件路径：%1</source>
        <translation>พาธของไฟล์: %1</translation>
    </message>
    <message>
        <source>❌ 未找到更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ ไม่พบโปรแกรมอัปเดต: %1 โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ ไม่สามารถเริ่มโปรแกรมอัปเดตได้: %1 โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。</source>
        <translation>❌ ปฏิเสธแพ็กเกจอัปเดตเนื่องจากไม่มีค่าตรวจสอบที่ลงลายมือชื่อ โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>❌ 更新地址必须使用 https: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ ที่อยู่สำหรับอัปเดตต้องใช้ https: %1 โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ ข้อมูลอัปเดตไม่มีลายมือชื่อที่ถูกต้องจึงถูกปฏิเสธ: %1 โปรดลองใหม่ภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>❌ 更新信息超过 %1 KB，已拒绝: %2，请稍后再试或联系技术支持。</source>
        <translation>❌ ข้อมูลอัปเดตใหญ่เกิน %1 KB จึงถูกปฏิเสธ: %2 โปรดลองอีกครั้งภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>❌ 更新包超过 %1 字节，已停止下载，请稍后再试或联系技术支持。</source>
        <translation>❌ แพ็กเกจอัปเดตใหญ่เกิน %1 ไบต์ จึงหยุดดาวน์โหลด โปรดลองอีกครั้งภายหลังหรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>正在下载 %1 (%2)</source>
        <translation>กำลังดาวน์โหลด %1 (%2)</translation>
    </message>
    <message>
        <source>正在下载 %1% (%2/%3, %4)</source>
        <translation>กำลังดาวน์โหลด %1% (%2/%3, %4)</translation>
    </message>
</context>
<context>
    <name>configDialog</name>
    <message>
        <source>配置管理</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>การตั้งค่าการเชื่อมต่อปัจจุบัน</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>การตั้งค่าการเชื่อมต่อเริ่มต้น</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>การตั้งค่าทั่วไป</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>ชื่อการเชื่อมต่อ:</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>โฮสต์:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>สว่าง</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>มืด</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>ตามระบบ</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>ภาษา:</translation>
    </message>
    <message>
        <source>主题:</source>
        <translation>ธีม:</translation>
    </message>
    <message>
        <source>字体大小:</source>
        <translation>ขนาดแบบอักษร:</translation>
    </message>
    <message>
        <source>发送命令:</source>
        <translation>ส่งคำสั่ง:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>连接名称不能为空，请输入连接名称！</source>
        <translation>ชื่อการเชื่อมต่อต้องไม่ว่าง โปรดป้อนชื่อการเชื่อมต่อ!</translation>
    </message>
    <message>
        <source>关闭已连接的会话前询问</source>
        <translation>ถามก่อนปิดเซสชันที่เชื่อมต่ออยู่</translation>
    </message>
    <message>
        <source>断线后自动重新连接</source>
        <translation>เชื่อมต่อใหม่อัตโนมัติเมื่อการเชื่อมต่อหลุด</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>保活间隔（秒）:</source>
        <translation>ช่วงเวลา keepalive (วินาที):</translation>
    </message>
    <message>
        <source>选中即复制，鼠标中键粘贴</source>
        <translation>คัดลอกเมื่อเลือก วางด้วยปุ่มกลางของเมาส์</translation>
    </message>
    <message>
        <source>字体:</source>
        <translation>แบบอักษร:</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>วิธีเข้าสู่ระบบ:</translation>
    </message>
    <message>
        <source>同时传输的文件数:</source>
        <translation>จำนวนไฟล์ที่โอนพร้อมกัน:</translation>
    </message>
    <message>
        <source>传输窗口“用编辑器打开”远程文件时运行的命令，例如 gedit {file}。{file} 代表本地副本，命令中没有 {file} 时副本加在末尾；含空格的部分用双引号括起来。留空则用 xdg-open。</source>
        <translation>คำสั่งที่หน้าต่างถ่ายโอนเรียกใช้เมื่อ “เปิดด้วยตัวแก้ไข” กับไฟล์ระยะไกล เช่น gedit {file} โดย {file} แทนสำเนาในเครื่อง หากไม่มี {file} จะต่อสำเนาไว้ท้ายคำสั่ง ส่วนที่มีช่องว่างให้ครอบด้วยเครื่องหมายอัญประกาศคู่ เว้นว่างไว้เพื่อใช้ xdg-open</translation>
    </message>
    <message>
        <source>编辑器命令:</source>
        <translation>คำสั่งตัวแก้ไข:</translation>
    </message>
</context>
<context>
    <name>sftpDialog</name>
    <message>
        <source>本地路径</source>
        <translation>พาธในเครื่อง</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>远程路径</source>
        <translation>พาธระยะไกล</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>刷新远端文件</source>
        <translation>รีเฟรชไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>刷新本地文件</source>
        <translation>รีเฟรชไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>ไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>SFTP连接失败：%1</source>
        <translation>การเชื่อมต่อ SFTP ล้มเหลว: %1</translation>
    </message>
    <message>
        <source>已跳过不安全的远程文件名（%1）：%2</source>
        <translation>ข้ามชื่อไฟล์ระยะไกลที่ไม่ปลอดภัย (%1): %2</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>เวลาที่แก้ไข</translation>
    </message>
    <message>
        <source>切换本地目录：%1</source>
        <translation>โฟลเดอร์ในเครื่อง: %1</translation>
    </message>
    <message>
        <source>上传 %1 到 %2</source>
        <translation>อัปโหลด %1 ไปยัง %2</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>สิทธิ์</translation>
    </message>
    <message>
        <source>切换远程目录：%1</source>
        <translation>โฟลเดอร์ระยะไกล: %1</translation>
    </message>
    <message>
        <source>下载: %1 -&gt; %2</source>
        <translation>ดาวน์โหลด: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>暂时不支持从外部拖拽远程文件，请双击要上传的文件或者是点击上传按钮</source>
        <translation>ยังไม่รองรับการลากไฟล์ระยะไกลเข้ามาจากภายนอก โปรดดับเบิลคลิกไฟล์ที่ต้องการอัปโหลดหรือคลิกปุ่มอัปโหลด</translation>
    </message>
    <message>
        <source>上传任务启动失败: %1</source>
        <translation>เริ่มการอัปโหลดไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>传输队列</source>
        <translation>คิวการถ่ายโอน</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>目的地址</source>
        <translation>ปลายทาง</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>ความคืบหน้า</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>ระยะเวลา</translation>
    </message>
    <message>
        <source>传输速度</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>เวลาเริ่ม</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>准备中</source>
        <translation>กำลังเตรียม</translation>
    </message>
    <message>
        <source>传输中</source>
        <translation>กำลังถ่ายโอน</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>แสดงไฟล์ที่ซ่อน</translation>
    </message>
    <message>
        <source>已拒绝下载 %1：这个名称不能用作本地文件名</source>
        <translation>ปฏิเสธการดาวน์โหลด %1: ใช้ชื่อนี้เป็นชื่อไฟล์ในเครื่องไม่ได้</translation>
    </message>
    <message>
        <source>传输失败：%1（%2）</source>
        <translation>การถ่ายโอนล้มเหลว: %1 (%2)</translation>
    </message>
    <message>
        <source>取消传输</source>
        <translation>ยกเลิกการโอน</translation>
    </message>
    <message>
        <source>正在取消</source>
        <translation>กำลังยกเลิก</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>มีไฟล์อยู่แล้ว</translation>
    </message>
    <message>
        <source>目标位置已有同名文件：
%1</source>
        <translation>มีไฟล์ชื่อนี้อยู่ที่ปลายทางแล้ว:
%1</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>เขียนทับ</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>全部应用</source>
        <translation>ใช้กับทั้งหมด</translation>
    </message>
    <message>
        <source>传输尚未完成</source>
        <translation>การโอนยังไม่เสร็จ</translation>
    </message>
    <message>
        <source>还有 %1 个传输没有完成。关闭窗口会取消它们。</source>
        <translation>ยังมีการโอน %1 รายการที่ไม่เสร็จ การปิดหน้าต่างจะยกเลิกรายการเหล่านั้น</translation>
    </message>
    <message>
        <source>取消传输并关闭</source>
        <translation>ยกเลิกการโอนและปิด</translation>
    </message>
    <message>
        <source>继续传输</source>
        <translation>โอนต่อ</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>远程文件夹 %1 未能完整列出，显示的条目不全</source>
        <translation>แสดงรายการโฟลเดอร์ระยะไกล %1 ได้ไม่ครบ รายการที่แสดงไม่สมบูรณ์</translation>
    </message>
    <message>
        <source>未完成的传输</source>
        <translation>การโอนที่ยังไม่เสร็จ</translation>
    </message>
    <message>
        <source>上次有 %1 个传输没有完成。现在继续吗？</source>
        <translation>ครั้งก่อนมีการโอน %1 รายการที่ยังไม่เสร็จ ต้องการทำต่อตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>ทำต่อ</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>ละทิ้ง</translation>
    </message>
    <message>
        <source>属性 - %1</source>
        <translation>คุณสมบัติ - %1</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>ตำแหน่ง:</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>符号链接（指向%1）</source>
        <translation>ลิงก์สัญลักษณ์ (ชี้ไปยัง%1)</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>ชนิด:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>ขนาด:</translation>
    </message>
    <message>
        <source>修改时间：</source>
        <translation>แก้ไขเมื่อ:</translation>
    </message>
    <message>
        <source>访问时间：</source>
        <translation>เข้าถึงเมื่อ:</translation>
    </message>
    <message>
        <source>所有者：</source>
        <translation>เจ้าของ:</translation>
    </message>
    <message>
        <source>组：</source>
        <translation>กลุ่ม:</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>อ่าน</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>เขียน</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>เรียกใช้</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>เจ้าของ</translation>
    </message>
    <message>
        <source>组</source>
        <translation>กลุ่ม</translation>
    </message>
    <message>
        <source>其他人</source>
        <translation>ผู้อื่น</translation>
    </message>
    <message>
        <source>八进制：</source>
        <translation>ฐานแปด:</translation>
    </message>
    <message>
        <source>符号链接</source>
        <translation>ลิงก์สัญลักษณ์</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>ไฟล์ใหม่</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>คุณสมบัติ</translation>
    </message>
    <message>
        <source>已创建 %1</source>
        <translation>สร้าง %1 แล้ว</translation>
    </message>
    <message>
        <source>无法创建 %1</source>
        <translation>ไม่สามารถสร้าง %1</translation>
    </message>
    <message>
        <source>已修改 %1 的权限</source>
        <translation>เปลี่ยนสิทธิ์ของ %1 แล้ว</translation>
    </message>
    <message>
        <source>服务器拒绝修改 %1 的权限</source>
        <translation>เซิร์ฟเวอร์ปฏิเสธการเปลี่ยนสิทธิ์ของ %1</translation>
    </message>
    <message>
        <source>“%1”不能用作名称</source>
        <translation>ไม่สามารถใช้ &quot;%1&quot; เป็นชื่อได้</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>清除已完成</source>
        <translation>ล้างรายการที่เสร็จแล้ว</translation>
    </message>
    <message>
        <source>已拒绝打开 %1：这个名称不能用作本地文件名</source>
        <translation>ปฏิเสธการเปิด %1: ใช้ชื่อนี้เป็นชื่อไฟล์ในเครื่องไม่ได้</translation>
    </message>
    <message>
        <source>无法创建存放 %1 的临时文件夹</source>
        <translation>สร้างโฟลเดอร์ชั่วคราวสำหรับ %1 ไม่ได้</translation>
    </message>
    <message>
        <source>正在打开 %1</source>
        <translation>กำลังเปิด %1</translation>
    </message>
    <message>
        <source>无法打开 %1：服务器上读不到这个文件</source>
        <translation>เปิด %1 ไม่ได้: อ่านไฟล์นี้บนเซิร์ฟเวอร์ไม่ได้</translation>
    </message>
    <message>
        <source>已上传 %1</source>
        <translation>อัปโหลด %1 แล้ว</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>เปิด %1 ไม่ได้: %2</translation>
    </message>
    <message>
        <source>本地副本已换成服务器上的 %1</source>
        <translation>แทนที่สำเนาในเครื่องด้วย %1 จากเซิร์ฟเวอร์แล้ว</translation>
    </message>
    <message>
        <source>无法取回 %1：%2</source>
        <translation>ดึง %1 กลับมาไม่ได้: %2</translation>
    </message>
    <message>
        <source>上传 %1 失败：%2</source>
        <translation>อัปโหลด %1 ไม่สำเร็จ: %2</translation>
    </message>
    <message>
        <source>无法读取 %1 的本地副本</source>
        <translation>อ่านสำเนาในเครื่องของ %1 ไม่ได้</translation>
    </message>
    <message>
        <source>远程文件已被修改</source>
        <translation>ไฟล์ระยะไกลถูกแก้ไขแล้ว</translation>
    </message>
    <message>
        <source>服务器上的 %1 在打开之后被修改过。
要用编辑器保存的内容覆盖它吗？</source>
        <translation>%1 บนเซิร์ฟเวอร์ถูกแก้ไขหลังจากเปิด
เขียนทับด้วยเนื้อหาที่ตัวแก้ไขบันทึกไว้หรือไม่?</translation>
    </message>
    <message>
        <source>覆盖远程文件</source>
        <translation>เขียนทับไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>保留远程文件</source>
        <translation>เก็บไฟล์ระยะไกลไว้</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>没有上传 %1：服务器上的文件已被修改</source>
        <translation>ไม่ได้อัปโหลด %1: ไฟล์บนเซิร์ฟเวอร์ถูกแก้ไขแล้ว</translation>
    </message>
    <message>
        <source>无法启动编辑器：%1</source>
        <translation>เริ่มตัวแก้ไขไม่ได้: %1</translation>
    </message>
    <message>
        <source>已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口</source>
        <translation>เปิด %1 ในตัวแก้ไขแล้ว ทุกครั้งที่บันทึกจะอัปโหลดจนกว่าจะปิดหน้าต่างนี้</translation>
    </message>
    <message>
        <source>用编辑器打开</source>
        <translation>เปิดด้วยตัวแก้ไข</translation>
    </message>
    <message>
        <source>正在上传 %1 的最后一次保存，完成后关闭窗口</source>
        <translation>กำลังอัปโหลดการบันทึกครั้งล่าสุดของ %1 หน้าต่างจะปิดเมื่อเสร็จ</translation>
    </message>
    <message>
        <source>无法保留 %1 的本地副本</source>
        <translation>ไม่สามารถเก็บสำเนาในเครื่องของ %1 ไว้ได้</translation>
    </message>
    <message>
        <source>%1 的修改没有上传，已保存在 %2</source>
        <translation>การแก้ไข %1 ไม่ได้อัปโหลด จึงบันทึกไว้ที่ %2</translation>
    </message>
    <message>
        <source>修改没有上传</source>
        <translation>การแก้ไขไม่ได้อัปโหลด</translation>
    </message>
    <message>
        <source>编辑器中的这些修改没有上传到服务器，已保存在本机：
%1</source>
        <translation>การแก้ไขเหล่านี้ในตัวแก้ไขไม่ได้อัปโหลดไปยังเซิร์ฟเวอร์ จึงบันทึกไว้ในเครื่องนี้:
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>从编辑器保存到 %1</source>
        <translation>บันทึกจากตัวแก้ไขไปยัง %1</translation>
    </message>
    <message>
        <source>编辑器中的副本换成服务器上的内容</source>
        <translation>แทนที่สำเนาในตัวแก้ไขด้วยเนื้อหาบนเซิร์ฟเวอร์</translation>
    </message>
</context>
<context>
    <name>sshInitDialog</name>
    <message>
        <source>例如：192.168.1.10</source>
        <translation>เช่น 192.168.1.10</translation>
    </message>
    <message>
        <source>默认 22</source>
        <translation>ค่าเริ่มต้น 22</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>โฮสต์:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>主机和用户名不能为空！</source>
        <translation>ต้องระบุโฮสต์และชื่อผู้ใช้!</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>วิธีเข้าสู่ระบบ:</translation>
    </message>
    <message>
        <source>登录成功后保存为会话</source>
        <translation>บันทึกเป็นเซสชันหลังเข้าสู่ระบบสำเร็จ</translation>
    </message>
    <message>
        <source>跳板机与端口转发</source>
        <translation>โฮสต์กระโดดและการส่งต่อพอร์ต</translation>
    </message>
</context>
</TS>
