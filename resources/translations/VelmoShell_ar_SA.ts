<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 VelmoShell</source>
        <translation>حول VelmoShell</translation>
    </message>
    <message>
        <source>安全的终端连接管理软件</source>
        <translation>برنامج آمن لإدارة اتصالات الطرفية</translation>
    </message>
    <message>
        <source>用户许可协议</source>
        <translation>اتفاقية الترخيص</translation>
    </message>
    <message>
        <source>开源组件声明</source>
        <translation>إشعارات المكونات مفتوحة المصدر</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>版本: %1</source>
        <translation>الإصدار: %1</translation>
    </message>
</context>
<context>
    <name>BackupPassphraseDialog</name>
    <message>
        <source>备份口令</source>
        <translation>عبارة مرور النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>备份中的会话密码、密钥密码短语和密钥文件路径将由这个口令保护。在任何电脑上，只有知道口令才能导入它们。</source>
        <translation>ستُحمى كلمات مرور الجلسات وعبارات مرور المفاتيح ومسارات ملفات المفاتيح في النسخة الاحتياطية بهذه العبارة. لا يمكن استيرادها على أي جهاز إلا بمعرفة العبارة.</translation>
    </message>
    <message>
        <source>这个备份中的会话密码、密钥密码短语和密钥文件路径受口令保护。请输入导出时设置的口令。</source>
        <translation>كلمات مرور الجلسات وعبارات مرور المفاتيح ومسارات ملفات المفاتيح في هذه النسخة الاحتياطية محمية بعبارة مرور. أدخل العبارة التي حُددت عند التصدير.</translation>
    </message>
    <message>
        <source>口令：</source>
        <translation>عبارة المرور:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>أعد الإدخال:</translation>
    </message>
    <message>
        <source>导出时不含已保存的密码</source>
        <translation>التصدير دون كلمات المرور المحفوظة</translation>
    </message>
    <message>
        <source>导入时不含已保存的密码</source>
        <translation>الاستيراد دون كلمات المرور المحفوظة</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>口令不能为空。</source>
        <translation>لا يمكن أن تكون عبارة المرور فارغة.</translation>
    </message>
    <message>
        <source>两次输入的口令不一致。</source>
        <translation>العبارتان غير متطابقتين.</translation>
    </message>
    <message>
        <source>备份口令不正确，未导入任何内容。</source>
        <translation>عبارة مرور النسخة الاحتياطية غير صحيحة؛ لم يُستورد أي شيء.</translation>
    </message>
    <message>
        <source>备份中受保护的部分已损坏，未导入任何内容。</source>
        <translation>الجزء المحمي من النسخة الاحتياطية تالف؛ لم يُستورد أي شيء.</translation>
    </message>
    <message>
        <source>这个备份是旧格式，备份文件本身就能解开其中保存的密码，不宜继续保存。导入已完成；请删除这个文件，需要时重新导出一份受口令保护的备份。</source>
        <translation>هذه النسخة الاحتياطية بالتنسيق القديم: الملف وحده يكشف كلمات المرور المحفوظة فيه، لذا ليس من الآمن الاحتفاظ به. اكتمل الاستيراد؛ احذف هذا الملف وصدّر عند الحاجة نسخة جديدة محمية بعبارة مرور.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>配置管理</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>حسب النظام</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>اللغة:</translation>
    </message>
</context>
<context>
    <name>ConfigManager</name>
    <message>
        <source>导出配置</source>
        <translation>تصدير الإعدادات</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>ملفات JSON (*.json)</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>استيراد الإعدادات</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>是否覆盖当前配置？</source>
        <translation>هل تريد استبدال الإعدادات الحالية؟</translation>
    </message>
</context>
<context>
    <name>LocaleText</name>
    <message>
        <source>%1/秒</source>
        <translation>%1/ث</translation>
    </message>
    <message>
        <source>地址已被占用</source>
        <translation>العنوان مستخدم بالفعل</translation>
    </message>
    <message>
        <source>无法使用该地址</source>
        <translation>تعذر استخدام هذا العنوان</translation>
    </message>
    <message>
        <source>权限不足</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>تم رفض الاتصال</translation>
    </message>
    <message>
        <source>连接被对方重置</source>
        <translation>أعاد الطرف الآخر تعيين الاتصال</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>انتهت مهلة الاتصال</translation>
    </message>
    <message>
        <source>网络不可达</source>
        <translation>تعذر الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>主机不可达</source>
        <translation>تعذر الوصول إلى المضيف</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>هذا مجلد</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>لا توجد مساحة كافية على القرص</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>عدد الملفات المفتوحة كبير جدًا</translation>
    </message>
    <message>
        <source>找不到该主机名</source>
        <translation>تعذر العثور على اسم المضيف</translation>
    </message>
    <message>
        <source>暂时无法解析主机名</source>
        <translation>تعذر حل اسم المضيف مؤقتًا</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>SSH登录</source>
        <translation>تسجيل الدخول عبر SSH</translation>
    </message>
    <message>
        <source>%1 的密码：</source>
        <translation>كلمة المرور لـ %1:</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>كلمة المرور خاطئة، يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>密钥 %1 的密码短语：</source>
        <translation>عبارة المرور للمفتاح %1:</translation>
    </message>
    <message>
        <source>密码短语错误，请重新输入。</source>
        <translation>عبارة المرور خاطئة، يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>回答未被接受，请重新输入。</source>
        <translation>لم يتم قبول الإجابات، يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>保存密码短语</source>
        <translation>حفظ عبارة المرور</translation>
    </message>
    <message>
        <source>保存密码</source>
        <translation>حفظ كلمة المرور</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>发送命令至当前窗口</source>
        <translation>إرسال أمر إلى النافذة الحالية</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>SSH指纹验证</source>
        <translation>التحقق من بصمة SSH</translation>
    </message>
    <message>
        <source>警告：%1 的主机密钥已改变！</source>
        <translation>تحذير: تغيّر مفتاح المضيف الخاص بـ %1!</translation>
    </message>
    <message>
        <source>未知的地址: %1</source>
        <translation>مضيف غير معروف: %1</translation>
    </message>
    <message>
        <source>指纹:%1</source>
        <translation>البصمة: %1</translation>
    </message>
    <message>
        <source>接受一次</source>
        <translation>قبول لمرة واحدة</translation>
    </message>
    <message>
        <source>信任并保存</source>
        <translation>الثقة والحفظ</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>新建连接(&amp;N)</source>
        <translation>اتصال جديد(&amp;N)</translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation>اتصال جديد</translation>
    </message>
    <message>
        <source>创建一个新的连接.</source>
        <translation>إنشاء اتصال جديد.</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>تصدير الإعدادات</translation>
    </message>
    <message>
        <source>导出已有的连接和配置.</source>
        <translation>تصدير الاتصالات والإعدادات الحالية.</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>استيراد الإعدادات</translation>
    </message>
    <message>
        <source>导入配置至VelmoShell.</source>
        <translation>استيراد إعدادات إلى VelmoShell.</translation>
    </message>
    <message>
        <source>日志留存</source>
        <translation>سجل الجلسة</translation>
    </message>
    <message>
        <source>留存后续终端输入和输出.</source>
        <translation>تسجيل مدخلات الطرفية ومخرجاتها من الآن فصاعدًا.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>退出Velmoconsole应用程序.</source>
        <translation>الخروج من تطبيق VelmoShell.</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>拷贝已选择的文本.</source>
        <translation>نسخ النص المحدد.</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>粘贴已选择的文本到光标处.</source>
        <translation>لصق النص المحدد عند موضع المؤشر.</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>نسخ ولصق</translation>
    </message>
    <message>
        <source>拷贝已选择的文本并粘贴到光标.</source>
        <translation>نسخ النص المحدد ولصقه عند موضع المؤشر.</translation>
    </message>
    <message>
        <source>全选/取消全选</source>
        <translation>تحديد الكل/إلغاء التحديد</translation>
    </message>
    <message>
        <source>选择当前窗口所有文本或者取消选择当前窗口所有文本.</source>
        <translation>تحديد كل النص في النافذة الحالية أو إلغاء تحديده.</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>مسح المخزن المؤقت</translation>
    </message>
    <message>
        <source>清空缓冲区内容.</source>
        <translation>مسح محتوى المخزن المؤقت.</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>مسح الشاشة</translation>
    </message>
    <message>
        <source>清空屏幕显示内容.</source>
        <translation>مسح المحتوى المعروض على الشاشة.</translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation>شريط القوائم</translation>
    </message>
    <message>
        <source>控制菜单栏是否显示.</source>
        <translation>إظهار شريط القوائم أو إخفاؤه.</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>控制工具栏是否显示.</source>
        <translation>إظهار شريط الأدوات أو إخفاؤه.</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>إدارة الاتصالات</translation>
    </message>
    <message>
        <source>进行连接管理.</source>
        <translation>إدارة الاتصالات.</translation>
    </message>
    <message>
        <source>命令窗口</source>
        <translation>نافذة الأوامر</translation>
    </message>
    <message>
        <source>控制命令窗口是否显示.</source>
        <translation>إظهار نافذة الأوامر أو إخفاؤها.</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>إعدادات الاتصال الحالي</translation>
    </message>
    <message>
        <source>修改当前连接配置.</source>
        <translation>تعديل إعدادات الاتصال الحالي.</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>إعدادات الاتصال الافتراضية</translation>
    </message>
    <message>
        <source>修改默认连接配置.</source>
        <translation>تعديل إعدادات الاتصال الافتراضية.</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>修改全局配置.</source>
        <translation>تعديل الإعدادات العامة.</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>علامات التبويب</translation>
    </message>
    <message>
        <source>控制标签是否展示.</source>
        <translation>إظهار علامات التبويب أو إخفاؤها.</translation>
    </message>
    <message>
        <source>垂直平铺</source>
        <translation>ترتيب عمودي</translation>
    </message>
    <message>
        <source>配置连接窗口为垂直平铺.</source>
        <translation>ترتيب نوافذ الاتصال عموديًا.</translation>
    </message>
    <message>
        <source>水平平铺</source>
        <translation>ترتيب أفقي</translation>
    </message>
    <message>
        <source>配置连接窗口为水平平铺.</source>
        <translation>ترتيب نوافذ الاتصال أفقيًا.</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>الوثائق</translation>
    </message>
    <message>
        <source>程序帮助说明文档.</source>
        <translation>وثائق المساعدة الخاصة بالبرنامج.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>检查软件更新.</source>
        <translation>التحقق من تحديثات البرنامج.</translation>
    </message>
    <message>
        <source>关于维尔莫终端</source>
        <translation>حول VelmoShell</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>رفع الملفات</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>نافذة</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>انقطع الاتصال</translation>
    </message>
    <message>
        <source>服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。
新指纹: %1</source>
        <translation>المفتاح الذي أرسله الخادم يختلف عن البصمة المحفوظة. قد يعني ذلك أن أحدًا يعترض هذا الاتصال.
البصمة الجديدة: %1</translation>
    </message>
    <message>
        <source>正在连接 %1@%2:%3 ...</source>
        <translation>جارٍ الاتصال بـ %1@%2:%3 ...</translation>
    </message>
    <message>
        <source>启动更新程序...</source>
        <translation>جارٍ تشغيل برنامج التحديث...</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>الطرفية</translation>
    </message>
    <message>
        <source>Terminal未打开，无法操作日志！</source>
        <translation>لا توجد طرفية مفتوحة، تعذّر التحكم في السجل!</translation>
    </message>
    <message>
        <source>连接异常，无法操作日志！</source>
        <translation>خلل في الاتصال، تعذّر التحكم في السجل!</translation>
    </message>
    <message>
        <source>Terminal未打开，无法打开对应sftp窗口！</source>
        <translation>لا توجد طرفية مفتوحة، تعذّر فتح نافذة SFTP المقابلة!</translation>
    </message>
    <message>
        <source>连接异常，无法打开对应sftp窗口！</source>
        <translation>خلل في الاتصال، تعذّر فتح نافذة SFTP المقابلة!</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即前往更新？</source>
        <translation>يتوفر إصدار جديد. هل تريد التحديث الآن؟</translation>
    </message>
    <message>
        <source>去更新</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>تأكيد الإغلاق</translation>
    </message>
    <message>
        <source>仍有 %1 个会话处于连接状态，确定要退出吗？</source>
        <translation>لا تزال %1 جلسة متصلة. هل تريد الخروج فعلًا؟</translation>
    </message>
    <message>
        <source>此会话仍处于连接状态，确定要关闭吗？</source>
        <translation>لا تزال هذه الجلسة متصلة. هل تريد إغلاقها فعلًا؟</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>不再询问</source>
        <translation>لا تسأل مرة أخرى</translation>
    </message>
    <message>
        <source>%1 秒后自动重新连接，按 Enter 键立即重新连接</source>
        <translation>ستتم إعادة الاتصال تلقائيًا بعد %1 ثانية، اضغط Enter لإعادة الاتصال الآن</translation>
    </message>
    <message>
        <source>按 Enter 键重新连接</source>
        <translation>اضغط Enter لإعادة الاتصال</translation>
    </message>
    <message>
        <source>维尔莫终端</source>
        <translation>طرفية Velmo</translation>
    </message>
    <message>
        <source>双击左侧的会话即可连接，或者：</source>
        <translation>انقر نقرًا مزدوجًا على جلسة في اليسار للاتصال، أو:</translation>
    </message>
    <message>
        <source>配置已导入：%1 个会话，%2 个文件夹。</source>
        <translation>تم استيراد الإعدادات: %1 جلسة، %2 مجلد.</translation>
    </message>
    <message>
        <source>隧道...</source>
        <translation>الأنفاق...</translation>
    </message>
    <message>
        <source>当前连接的端口转发及其状态</source>
        <translation>توجيهات المنافذ للاتصال الحالي وحالتها</translation>
    </message>
    <message>
        <source>隧道</source>
        <translation>الأنفاق</translation>
    </message>
    <message>
        <source>请先打开一个连接。</source>
        <translation>افتح اتصالًا أولًا.</translation>
    </message>
    <message>
        <source>广播输入：%1 个终端接收</source>
        <translation>بث الإدخال، الطرفيات المستقبلة: %1</translation>
    </message>
    <message>
        <source>停止广播</source>
        <translation>إيقاف البث</translation>
    </message>
    <message>
        <source>“%1”已断开，不再接收广播</source>
        <translation>انقطع &quot;%1&quot; ولم يعد يستقبل البث</translation>
    </message>
    <message>
        <source>本地终端</source>
        <translation>طرفية محلية</translation>
    </message>
    <message>
        <source>在本机打开一个登录 shell.</source>
        <translation>فتح صدفة تسجيل دخول على هذا الجهاز.</translation>
    </message>
    <message>
        <source>广播输入</source>
        <translation>بث الإدخال</translation>
    </message>
    <message>
        <source>广播输入 (Ctrl+Shift+B)</source>
        <translation>بث الإدخال (Ctrl+Shift+B)</translation>
    </message>
    <message>
        <source>在一个终端中输入的内容同时发送到所有接收广播的终端.</source>
        <translation>ما يُكتب في طرفية واحدة يُرسل في الوقت نفسه إلى كل الطرفيات المستقبلة للبث.</translation>
    </message>
    <message>
        <source>本地终端没有文件传输窗口。</source>
        <translation>لا توجد نافذة نقل ملفات للطرفية المحلية.</translation>
    </message>
    <message>
        <source>无法启动 shell %1：%2</source>
        <translation>تعذّر تشغيل الصدفة %1: %2</translation>
    </message>
    <message>
        <source>shell 以状态 %1 退出</source>
        <translation>انتهت الصدفة بالحالة %1</translation>
    </message>
    <message>
        <source>本地 shell 已退出</source>
        <translation>انتهت الصدفة المحلية</translation>
    </message>
    <message>
        <source>按 Enter 键重新启动 shell</source>
        <translation>اضغط Enter لإعادة تشغيل الصدفة</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>الأوامر المحفوظة</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>تعذّر حفظ %1 جلسة: %2</translation>
    </message>
    <message>
        <source>锁定已保存的密码</source>
        <translation>قفل كلمات المرور المحفوظة</translation>
    </message>
    <message>
        <source>从内存中清除主密钥，下次需要时再询问.</source>
        <translation>يمسح المفتاح الرئيسي من الذاكرة؛ ويُطلب مجددًا عند الحاجة التالية.</translation>
    </message>
    <message>
        <source>主密码…</source>
        <translation>كلمة المرور الرئيسية…</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>كلمة المرور الرئيسية</translation>
    </message>
    <message>
        <source>设置或更改保护已保存密码的主密码.</source>
        <translation>يضبط أو يغيّر كلمة المرور الرئيسية التي تحمي كلمات المرور المحفوظة.</translation>
    </message>
    <message>
        <source>本地终端没有隧道。</source>
        <translation>لا توجد أنفاق للطرفية المحلية.</translation>
    </message>
</context>
<context>
    <name>MasterKeyDialog</name>
    <message>
        <source>主密码保护已保存的会话密码、密钥密码短语和密钥文件路径。请输入主密码以使用它们。</source>
        <translation>تحمي كلمة المرور الرئيسية كلمات مرور الجلسات وعبارات مرور المفاتيح ومسارات ملفات المفاتيح المحفوظة. أدخل كلمة المرور الرئيسية لاستخدامها.</translation>
    </message>
    <message>
        <source>没有可用的桌面密钥环。请设置一个主密码来保护已保存的会话密码、密钥密码短语和密钥文件路径。每次启动时会询问一次。</source>
        <translation>لا تتوفر حلقة مفاتيح لسطح المكتب. اضبط كلمة مرور رئيسية لحماية كلمات مرور الجلسات وعبارات مرور المفاتيح ومسارات ملفات المفاتيح المحفوظة. ستُطلب مرة واحدة عند كل تشغيل.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将移出设置文件。没有可用的桌面密钥环，请设置一个主密码来保护它。每次启动时会询问一次。</source>
        <translation>سيُنقل المفتاح الرئيسي الذي يحمي كلمات المرور المحفوظة خارج ملف الإعدادات. لا تتوفر حلقة مفاتيح لسطح المكتب؛ اضبط كلمة مرور رئيسية لحمايته. ستُطلب مرة واحدة عند كل تشغيل.</translation>
    </message>
    <message>
        <source>保护已保存密码的主密钥将不再保存在桌面密钥环中，而由主密码保护。每次启动时会询问一次。</source>
        <translation>لن يُحفظ المفتاح الرئيسي الذي يحمي كلمات المرور المحفوظة في حلقة مفاتيح سطح المكتب بعد الآن، بل ستحميه كلمة مرور رئيسية. ستُطلب مرة واحدة عند كل تشغيل.</translation>
    </message>
    <message>
        <source>请输入当前主密码和新主密码。会话文件不会改动。</source>
        <translation>أدخل كلمة المرور الرئيسية الحالية والجديدة. لن تتغير ملفات الجلسات.</translation>
    </message>
    <message>
        <source>请设置新的主密码。之前保存的密码已无法恢复。</source>
        <translation>اضبط كلمة مرور رئيسية جديدة. لا يمكن استعادة كلمات المرور المحفوظة سابقًا.</translation>
    </message>
    <message>
        <source>主密码</source>
        <translation>كلمة المرور الرئيسية</translation>
    </message>
    <message>
        <source>主密码：</source>
        <translation>كلمة المرور الرئيسية:</translation>
    </message>
    <message>
        <source>当前主密码：</source>
        <translation>كلمة المرور الرئيسية الحالية:</translation>
    </message>
    <message>
        <source>新主密码：</source>
        <translation>كلمة المرور الرئيسية الجديدة:</translation>
    </message>
    <message>
        <source>再次输入：</source>
        <translation>أعد الإدخال:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>忘记主密码…</source>
        <translation>نسيت كلمة المرور الرئيسية…</translation>
    </message>
    <message>
        <source>主密码不能为空。</source>
        <translation>لا يمكن أن تكون كلمة المرور الرئيسية فارغة.</translation>
    </message>
    <message>
        <source>两次输入的主密码不一致。</source>
        <translation>كلمتا المرور الرئيسيتان غير متطابقتين.</translation>
    </message>
    <message>
        <source>没有主密码就无法打开已保存的会话密码、密钥密码短语和密钥文件路径，它们将会丢失；会话本身会保留。

要设置新的主密码并从头开始吗？</source>
        <translation>بدون كلمة المرور الرئيسية لا يمكن فتح كلمات مرور الجلسات وعبارات مرور المفاتيح ومسارات ملفات المفاتيح المحفوظة وستُفقد؛ أما الجلسات نفسها فتبقى.

هل تريد ضبط كلمة مرور رئيسية جديدة والبدء من جديد؟</translation>
    </message>
    <message>
        <source>主密码不正确。</source>
        <translation>كلمة المرور الرئيسية غير صحيحة.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：它可能已被锁定，也可能已丢失这个主密钥。若已锁定，请解锁后重新启动本程序。

若已丢失，已保存的会话密码、密钥密码短语和密钥文件路径无法恢复，会话本身会保留。要用新的主密钥从头开始吗？</source>
        <translation>لم تُسلّم حلقة مفاتيح سطح المكتب المفتاح الرئيسي الذي يحمي كلمات المرور المحفوظة: ربما تكون مقفلة، أو ربما فقدت هذا المفتاح. إن كانت مقفلة فافتح قفلها ثم أعد تشغيل هذا البرنامج.

إن كان قد فُقد فلا يمكن استعادة كلمات مرور الجلسات وعبارات مرور المفاتيح ومسارات ملفات المفاتيح المحفوظة؛ أما الجلسات نفسها فتبقى. هل تريد البدء من جديد بمفتاح رئيسي جديد؟</translation>
    </message>
    <message>
        <source>无法保存保护密码的主密钥：%1
本次运行中不会保存新的密码。</source>
        <translation>تعذّر حفظ المفتاح الرئيسي الذي يحمي كلمات المرور: %1
لن تُحفظ كلمات مرور جديدة خلال هذا التشغيل.</translation>
    </message>
    <message>
        <source>桌面密钥环没有交出保护已保存密码的主密钥：%1
本次运行中已保存的密码不可用，会话本身不受影响。</source>
        <translation>لم تُسلّم حلقة مفاتيح سطح المكتب المفتاح الرئيسي الذي يحمي كلمات المرور المحفوظة: %1
كلمات المرور المحفوظة غير متاحة خلال هذا التشغيل؛ ولا تتأثر الجلسات نفسها.</translation>
    </message>
    <message>
        <source>无法把主密钥移出设置文件：%1
主密钥仍留在原处，已保存的密码照常可用。下次启动时会再试一次。</source>
        <translation>تعذّر نقل المفتاح الرئيسي خارج ملف الإعدادات: %1
يبقى المفتاح الرئيسي في مكانه وتعمل كلمات المرور المحفوظة كالمعتاد. ستُعاد المحاولة عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>保存主密钥的文件已损坏：%1
已保存的密码本次不可用，文件未被改动。</source>
        <translation>الملف الذي يحفظ المفتاح الرئيسي تالف: %1
كلمات المرور المحفوظة غير متاحة هذه المرة؛ ولم يُغيَّر الملف.</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>تعذّرت الكتابة في %1</translation>
    </message>
</context>
<context>
    <name>PortForwarder</name>
    <message>
        <source>无法监听 %1:%2：%3</source>
        <translation>تعذر الاستماع على %1:%2: %3</translation>
    </message>
    <message>
        <source>服务器拒绝在 %1:%2 监听（可能禁用了端口转发）</source>
        <translation>رفض الخادم الاستماع على %1:%2 (قد تكون إعادة توجيه المنافذ معطلة)</translation>
    </message>
    <message>
        <source>服务器无法在 %1:%2 监听：%3</source>
        <translation>لا يستطيع الخادم الاستماع على %1:%2: %3</translation>
    </message>
    <message>
        <source>无法连接到 %1:%2：%3</source>
        <translation>تعذر الاتصال بـ %1:%2: %3</translation>
    </message>
    <message>
        <source>SOCKS 请求无效：%1</source>
        <translation>طلب SOCKS غير صالح: %1</translation>
    </message>
    <message>
        <source>服务器无法连接到 %1:%2：%3</source>
        <translation>لا يستطيع الخادم الاتصال بـ %1:%2: %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Unable to load document.</source>
        <translation>تعذّر تحميل المستند.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>SavedCommandsPanel</name>
    <message>
        <source>新建</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>发送到当前终端</source>
        <translation>إرسال إلى الطرفية الحالية</translation>
    </message>
    <message>
        <source>发送到广播终端</source>
        <translation>إرسال إلى طرفيات البث</translation>
    </message>
    <message>
        <source>保存的命令</source>
        <translation>الأوامر المحفوظة</translation>
    </message>
    <message>
        <source>用 {{名称}} 标出发送前要填写的部分，例如 tail -n 100 {{文件}}</source>
        <translation>استخدم {{الاسم}} لتمييز ما يُملأ قبل الإرسال، مثل tail -n 100 {{ملف}}</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>الأمر</translation>
    </message>
    <message>
        <source>名称和命令都不能为空。</source>
        <translation>لا يمكن أن يكون الاسم أو الأمر فارغًا.</translation>
    </message>
    <message>
        <source>发送前请填写：</source>
        <translation>املأ قبل الإرسال:</translation>
    </message>
    <message>
        <source>还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。</source>
        <translation>لا توجد أوامر محفوظة بعد. انقر «جديد» لحفظ أمر تستخدمه كثيرًا، ثم انقر عليه نقرًا مزدوجًا لإرساله إلى الطرفية.</translation>
    </message>
</context>
<context>
    <name>SessionAuthFields</name>
    <message>
        <source>自动（代理、密钥、密码）</source>
        <translation>تلقائي (الوكيل، المفاتيح، كلمة المرور)</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>密钥文件</source>
        <translation>ملف المفتاح</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>选择私钥文件</source>
        <translation>اختر ملف المفتاح الخاص</translation>
    </message>
    <message>
        <source>私钥文件路径</source>
        <translation>مسار ملف المفتاح الخاص</translation>
    </message>
</context>
<context>
    <name>SessionManager</name>
    <message>
        <source>确认</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>删除会话？</source>
        <translation>هل تريد حذف الجلسة؟</translation>
    </message>
    <message>
        <source>重命名文件夹</source>
        <translation>إعادة تسمية المجلد</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>删除此文件夹和所有内部会话？</source>
        <translation>هل تريد حذف هذا المجلد وكل الجلسات التي بداخله؟</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>تعذّر إنشاء المجلد</translation>
    </message>
    <message>
        <source>连接管理</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>删除文件夹</source>
        <translation>حذف المجلد</translation>
    </message>
    <message>
        <source>新建会话</source>
        <translation>جلسة جديدة</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>从 ~/.ssh/config 导入</source>
        <translation>استيراد من ~/.ssh/config</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>已从 ~/.ssh/config 导入 %1 个会话到文件夹 %2。</source>
        <translation>تم استيراد %1 جلسة من ~/.ssh/config إلى المجلد %2.</translation>
    </message>
    <message>
        <source>无法移动</source>
        <translation>تعذر النقل</translation>
    </message>
    <message>
        <source>目标位置已有同名项目，或文件无法移动，以下项目留在原处：
%1</source>
        <translation>يحتوي الهدف بالفعل على عنصر بالاسم نفسه، أو تعذر نقل الملف. تبقى هذه العناصر في مكانها:
%1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>此文件夹中已有名为 %1 的会话。</source>
        <translation>يحتوي هذا المجلد بالفعل على جلسة باسم %1.</translation>
    </message>
    <message>
        <source>会话名称“%1”太长（最多 %2 字节），会话未保存。</source>
        <translation>اسم الجلسة &quot;%1&quot; طويل جدًا (بحد أقصى %2 بايت)، لم يتم حفظ الجلسة.</translation>
    </message>
    <message>
        <source>无法保存会话“%1”。</source>
        <translation>تعذر حفظ الجلسة &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>正在从 ~/.ssh/config 导入会话…</source>
        <translation>جارٍ استيراد الجلسات من ~/.ssh/config…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 个会话未能保存：%2</source>
        <translation>تعذّر حفظ %1 جلسة: %2</translation>
    </message>
</context>
<context>
    <name>SessionTunnelFields</name>
    <message>
        <source>跳板机：</source>
        <translation>مضيفو القفز:</translation>
    </message>
    <message>
        <source>会话名称或 用户@主机:端口，多个按顺序用逗号分隔</source>
        <translation>اسم الجلسة أو مستخدم@مضيف:منفذ، وعدة مضيفين بالترتيب مفصولين بفواصل</translation>
    </message>
    <message>
        <source>端口转发：</source>
        <translation>إعادة توجيه المنافذ:</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>监听地址</source>
        <translation>عنوان الاستماع</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>منفذ الاستماع</translation>
    </message>
    <message>
        <source>目标主机</source>
        <translation>المضيف الهدف</translation>
    </message>
    <message>
        <source>目标端口</source>
        <translation>المنفذ الهدف</translation>
    </message>
    <message>
        <source>添加转发</source>
        <translation>إضافة توجيه</translation>
    </message>
    <message>
        <source>删除转发</source>
        <translation>إزالة التوجيه</translation>
    </message>
    <message>
        <source>X11 转发（远程图形程序显示在本机）</source>
        <translation>توجيه X11 (تظهر البرامج الرسومية البعيدة على هذا الجهاز)</translation>
    </message>
    <message>
        <source>只转发端口，不打开终端</source>
        <translation>توجيه المنافذ فقط دون فتح طرفية</translation>
    </message>
    <message>
        <source>端口转发</source>
        <translation>إعادة توجيه المنافذ</translation>
    </message>
    <message>
        <source>第 %1 行的端口转发不完整或端口无效。</source>
        <translation>توجيه المنفذ في الصف %1 غير مكتمل أو منفذه غير صالح.</translation>
    </message>
    <message>
        <source>转发 %1 将在 %2 上监听，其他计算机也可能通过它连接。仍要这样设置吗？</source>
        <translation>سيستمع التوجيه %1 على %2 حيث قد تتصل به أجهزة أخرى أيضًا. هل تريد إعداده هكذا رغم ذلك؟</translation>
    </message>
    <message>
        <source>本地 (-L)</source>
        <translation>محلي (-L)</translation>
    </message>
    <message>
        <source>远程 (-R)</source>
        <translation>بعيد (-R)</translation>
    </message>
    <message>
        <source>动态 SOCKS (-D)</source>
        <translation>SOCKS ديناميكي (-D)</translation>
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
        <translation>الاتصال: %1</translation>
    </message>
</context>
<context>
    <name>SftpWorker</name>
    <message>
        <source>无法连接到 %1:%2</source>
        <translation>تعذّر الاتصال بـ %1:%2</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>لم يُقبل مفتاح المضيف</translation>
    </message>
    <message>
        <source>SFTP连接无效</source>
        <translation>اتصال SFTP غير صالح</translation>
    </message>
    <message>
        <source>本地文件不存在</source>
        <translation>الملف المحلي غير موجود</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>فشل الرفع</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>فشل التنزيل</translation>
    </message>
    <message>
        <source>本地目录不存在</source>
        <translation>المجلد المحلي غير موجود</translation>
    </message>
    <message>
        <source>文件夹上传失败</source>
        <translation>فشل رفع المجلد</translation>
    </message>
    <message>
        <source>无法创建本地目录</source>
        <translation>تعذّر إنشاء المجلد المحلي</translation>
    </message>
    <message>
        <source>文件夹下载失败</source>
        <translation>فشل تنزيل المجلد</translation>
    </message>
    <message>
        <source>上传 %1</source>
        <translation>رفع %1</translation>
    </message>
    <message>
        <source>下载 %1</source>
        <translation>تنزيل %1</translation>
    </message>
    <message>
        <source>上传目录 %1</source>
        <translation>رفع المجلد %1</translation>
    </message>
    <message>
        <source>下载文件夹 %1</source>
        <translation>تنزيل المجلد %1</translation>
    </message>
    <message>
        <source>文件夹中的条目超过 %1 个，下载已停止</source>
        <translation>يحتوي المجلد على أكثر من %1 عنصر؛ تم إيقاف التنزيل</translation>
    </message>
    <message>
        <source>文件夹层级超过 %1 层，下载已停止</source>
        <translation>يتجاوز عمق المجلد %1 مستوى؛ تم إيقاف التنزيل</translation>
    </message>
    <message>
        <source>本地已有同名的符号链接：%1</source>
        <translation>يوجد محليًا رابط رمزي بالاسم نفسه: %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>已跳过</source>
        <translation>تم التخطي</translation>
    </message>
    <message>
        <source>无法完整读取远程文件夹 %1，下载已停止</source>
        <translation>تعذرت قراءة المجلد البعيد %1 بالكامل، تم إيقاف التنزيل</translation>
    </message>
</context>
<context>
    <name>SshSession</name>
    <message>
        <source>连接被拒绝：%1</source>
        <translation>تم رفض الاتصال: %1</translation>
    </message>
    <message>
        <source>找不到主机：%1</source>
        <translation>لم يتم العثور على المضيف: %1</translation>
    </message>
    <message>
        <source>连接超时：%1</source>
        <translation>انتهت مهلة الاتصال: %1</translation>
    </message>
    <message>
        <source>无法连接到 %1：%2</source>
        <translation>تعذّر الاتصال بـ %1: %2</translation>
    </message>
    <message>
        <source>SSH握手失败：%1</source>
        <translation>فشلت مصافحة SSH: %1</translation>
    </message>
    <message>
        <source>登录失败。服务器接受：%1；已尝试：%2</source>
        <translation>فشل تسجيل الدخول. يقبل الخادم: %1؛ تمت تجربة: %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>无法打开终端：%1</source>
        <translation>تعذّر فتح الطرفية: %1</translation>
    </message>
    <message>
        <source>未设置密钥文件</source>
        <translation>لم يتم تعيين ملف مفتاح</translation>
    </message>
    <message>
        <source>没有代理</source>
        <translation>لا يوجد وكيل</translation>
    </message>
    <message>
        <source>密钥被拒绝</source>
        <translation>تم رفض المفتاح</translation>
    </message>
    <message>
        <source>代理中没有密钥</source>
        <translation>لا توجد مفاتيح في الوكيل</translation>
    </message>
    <message>
        <source>无法读取密钥文件</source>
        <translation>تعذّرت قراءة ملف المفتاح</translation>
    </message>
    <message>
        <source>需要密码短语</source>
        <translation>عبارة المرور مطلوبة</translation>
    </message>
    <message>
        <source>密码短语错误</source>
        <translation>عبارة المرور خاطئة</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>تم الإلغاء</translation>
    </message>
    <message>
        <source>回答被拒绝</source>
        <translation>تم رفض الإجابات</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>تم رفض كلمة المرور</translation>
    </message>
    <message>
        <source>没有保存密码</source>
        <translation>لا توجد كلمة مرور محفوظة</translation>
    </message>
    <message>
        <source>主机密钥已改变，连接未建立</source>
        <translation>تغيّر مفتاح المضيف؛ لم يتم الاتصال</translation>
    </message>
    <message>
        <source>主机密钥未被接受</source>
        <translation>لم يتم قبول مفتاح المضيف</translation>
    </message>
    <message>
        <source>%1:%2 在 %3 秒内未完成 SSH 握手</source>
        <translation>لم يُكمل %1:%2 مصافحة SSH خلال %3 ث</translation>
    </message>
    <message>
        <source>服务器已 %1 秒无应答</source>
        <translation>لا رد من الخادم منذ %1 ث</translation>
    </message>
    <message>
        <source>跳板机 %1/%2：%3</source>
        <translation>مضيف القفز %1 من %2: %3</translation>
    </message>
    <message>
        <source>%1：无法连接到下一跳 %2:%3（%4）</source>
        <translation>%1: تعذر الوصول إلى القفزة التالية %2:%3 (%4)</translation>
    </message>
    <message>
        <source>目标主机：%1</source>
        <translation>المضيف الهدف: %1</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>选择日志文件保存路径</source>
        <translation>اختر مكان حفظ ملف السجل</translation>
    </message>
    <message>
        <source>日志文件 (*.log);;所有文件 (*)</source>
        <translation>ملفات السجل (*.log);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>未选择日志文件，是否取消开启日志？</source>
        <translation>لم يتم اختيار ملف سجل. هل تريد إلغاء تشغيل السجل؟</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>拷贝并粘贴</source>
        <translation>نسخ ولصق</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>清空缓冲区</source>
        <translation>مسح المخزن المؤقت</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>مسح الشاشة</translation>
    </message>
    <message>
        <source>确认粘贴</source>
        <translation>تأكيد اللصق</translation>
    </message>
    <message>
        <source>要粘贴的内容有 %1 行，每一行都会立即作为命令执行。是否发送？</source>
        <translation>يحتوي النص الملصق على %1 سطر، وسيُنفَّذ كل سطر فورًا كأمر. هل تريد إرساله؟</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>无法打开日志文件：%1
%2</source>
        <translation>تعذر فتح ملف السجل: %1
%2</translation>
    </message>
    <message>
        <source>广播接收中</source>
        <translation>يستقبل البث</translation>
    </message>
    <message>
        <source>未接收广播</source>
        <translation>لا يستقبل البث</translation>
    </message>
    <message>
        <source>点击后此终端不再接收广播输入</source>
        <translation>انقر لإيقاف استقبال هذه الطرفية للإدخال المبثوث</translation>
    </message>
    <message>
        <source>点击后此终端也接收广播输入</source>
        <translation>انقر لتستقبل هذه الطرفية الإدخال المبثوث أيضًا</translation>
    </message>
</context>
<context>
    <name>TunnelsDialog</name>
    <message>
        <source>类型</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>الاستماع</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>الهدف</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>المُرسل</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>المُستلم</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>隧道 - %1</source>
        <translation>الأنفاق - %1</translation>
    </message>
    <message>
        <source>此会话没有端口转发。可在会话设置中添加。</source>
        <translation>لا تحتوي هذه الجلسة على توجيه منافذ. يمكن إضافته في إعدادات الجلسة.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>محلي</translation>
    </message>
    <message>
        <source>远程</source>
        <translation>بعيد</translation>
    </message>
    <message>
        <source>服务器 %1</source>
        <translation>الخادم %1</translation>
    </message>
    <message>
        <source>动态</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>正在监听</source>
        <translation>يستمع</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>فشل</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>正在检查更新...</source>
        <translation>جارٍ التحقق من التحديثات...</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>发现新版本:</source>
        <translation>يتوفر إصدار جديد:</translation>
    </message>
    <message>
        <source>更新时间:</source>
        <translation>تاريخ الإصدار:</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>✔ 发现新版本:</source>
        <translation>✔ يتوفر إصدار جديد:</translation>
    </message>
    <message>
        <source>🕒 更新时间:</source>
        <translation>🕒 تاريخ الإصدار:</translation>
    </message>
    <message>
        <source>—— 更新内容 ——</source>
        <translation>—— ما الجديد ——</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>لديك أحدث إصدار بالفعل</translation>
    </message>
    <message>
        <source>✔ 未检测到新版本</source>
        <translation>✔ لم يُعثر على إصدار جديد</translation>
    </message>
    <message>
        <source>✅ 下载完成: </source>
        <translation>✅ اكتمل التنزيل: </translation>
    </message>
    <message>
        <source>更新下载完成</source>
        <translation>تم تنزيل التحديث</translation>
    </message>
    <message>
        <source>更新包已下载完成，是否立即重启并安装？</source>
        <translation>تم تنزيل حزمة التحديث. هل تريد إعادة التشغيل والتثبيت الآن؟</translation>
    </message>
    <message>
        <source>🔄 用户确认立即安装，正在重启更新...</source>
        <translation>🔄 تم تأكيد التثبيت، جارٍ إعادة التشغيل للتحديث...</translation>
    </message>
    <message>
        <source>⏸️ 用户选择暂不安装</source>
        <translation>⏸️ تم تأجيل التثبيت</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>جارٍ التنزيل...</translation>
    </message>
    <message>
        <source>🚀 开始下载更新包...</source>
        <translation>🚀 بدء تنزيل حزمة التحديث...</translation>
    </message>
    <message>
        <source>开始检查更新...</source>
        <translation>بدء التحقق من التحديثات...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>فشل التحقق من التحديثات</translation>
    </message>
    <message>
        <source>%1% 已下载 (%2 / %3)</source>
        <translation>تم تنزيل %1% (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>❌ 无效的更新地址: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ عنوان تحديث غير صالح: %1. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>网络请求失败，重试中...</source>
        <translation>فشل طلب الشبكة، جارٍ إعادة المحاولة...</translation>
    </message>
    <message>
        <source>❌ 网络错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ خطأ في الشبكة: %1. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>❌ 无效的JSON响应，请稍后再试或联系技术支持。</source>
        <translation>❌ استجابة JSON غير صالحة. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>❌ Manifest下载错误: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ خطأ في تنزيل ملف البيان: %1. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>❌ manifest JSON异常，请稍后再试或联系技术支持。</source>
        <translation>❌ ملف JSON للبيان غير سليم. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>没有适用于该平台的软件包: %1,请联系开发人员获取支持。</source>
        <translation>لا توجد حزمة لهذه المنصة: %1. يُرجى التواصل مع المطورين للحصول على الدعم.</translation>
    </message>
    <message>
        <source>❌ Manifest路径为空，请稍后再试或联系技术支持。</source>
        <translation>❌ مسار ملف البيان فارغ. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。</source>
        <translation>❌ فشل التحقق من التحديثات بعد عدة محاولات. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>❌ 下载URL为空，请稍后再试或联系技术支持。</source>
        <translation>❌ عنوان URL للتنزيل فارغ. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>❌ 无法写入文件，请检查文件权限或联系技术支持。</source>
        <translation>❌ تعذّرت كتابة الملف. يُرجى التحقق من أذونات الملف أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>开始下载更新包...</source>
        <translation>بدء تنزيل حزمة التحديث...</translation>
    </message>
    <message>
        <source>❌ 下载错误%1，请稍后再试或联系技术支持。</source>
        <translation>❌ خطأ في التنزيل: %1. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>❌ HTTP错误：%1，请稍后再试或联系技术支持。</source>
        <translation>❌ خطأ HTTP: %1. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。</source>
        <translation>فشل التحقق من المجموع الاختباري! المتوقع: %1، الفعلي: %2. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>✅ 下载更新文件成功！</source>
        <translation>✅ تم تنزيل ملف التحديث بنجاح!</translation>
    </message>
    <message>
        <source>文件路径：%1</source>
        <translation>مسار الملف: %1</translation>
    </message>
    <message>
        <source>❌ 未找到更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ لم يُعثر على برنامج التحديث: %1. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ تعذّر تشغيل برنامج التحديث: %1. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。</source>
        <translation>❌ رُفضت حزمة التحديث لعدم وجود قيمة تحقق موقّعة لها. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>❌ 更新地址必须使用 https: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ يجب أن يستخدم عنوان التحديث https: %1. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。</source>
        <translation>❌ رُفضت معلومات التحديث لعدم وجود توقيع صالح: %1. يُرجى المحاولة لاحقًا أو التواصل مع الدعم الفني.</translation>
    </message>
    <message>
        <source>❌ 更新信息超过 %1 KB，已拒绝: %2，请稍后再试或联系技术支持。</source>
        <translation>❌ معلومات التحديث أكبر من %1 كيلوبايت، تم رفضها: %2، يرجى المحاولة لاحقًا أو الاتصال بالدعم الفني.</translation>
    </message>
    <message>
        <source>❌ 更新包超过 %1 字节，已停止下载，请稍后再试或联系技术支持。</source>
        <translation>❌ حزمة التحديث أكبر من %1 بايت، تم إيقاف التنزيل، يرجى المحاولة لاحقًا أو الاتصال بالدعم الفني.</translation>
    </message>
    <message>
        <source>正在下载 %1 (%2)</source>
        <translation>جارٍ التنزيل %1 (%2)</translation>
    </message>
    <message>
        <source>正在下载 %1% (%2/%3, %4)</source>
        <translation>جارٍ التنزيل %1% (%2/%3، %4)</translation>
    </message>
</context>
<context>
    <name>configDialog</name>
    <message>
        <source>配置管理</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>当前连接配置</source>
        <translation>إعدادات الاتصال الحالي</translation>
    </message>
    <message>
        <source>默认连接配置</source>
        <translation>إعدادات الاتصال الافتراضية</translation>
    </message>
    <message>
        <source>全局配置</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>اسم الاتصال:</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>المضيف:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>حسب النظام</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>主题:</source>
        <translation>السمة:</translation>
    </message>
    <message>
        <source>字体大小:</source>
        <translation>حجم الخط:</translation>
    </message>
    <message>
        <source>发送命令:</source>
        <translation>إرسال الأمر:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>连接名称不能为空，请输入连接名称！</source>
        <translation>لا يمكن ترك اسم الاتصال فارغًا، يُرجى إدخال اسم الاتصال!</translation>
    </message>
    <message>
        <source>关闭已连接的会话前询问</source>
        <translation>السؤال قبل إغلاق الجلسات المتصلة</translation>
    </message>
    <message>
        <source>断线后自动重新连接</source>
        <translation>إعادة الاتصال تلقائيًا بعد انقطاع الاتصال</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>保活间隔（秒）:</source>
        <translation>فاصل الإبقاء على الاتصال (ثوانٍ):</translation>
    </message>
    <message>
        <source>选中即复制，鼠标中键粘贴</source>
        <translation>النسخ عند التحديد واللصق بزر الفأرة الأوسط</translation>
    </message>
    <message>
        <source>字体:</source>
        <translation>الخط:</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>تسجيل الدخول:</translation>
    </message>
    <message>
        <source>同时传输的文件数:</source>
        <translation>عدد الملفات المنقولة في آن واحد:</translation>
    </message>
    <message>
        <source>传输窗口“用编辑器打开”远程文件时运行的命令，例如 gedit {file}。{file} 代表本地副本，命令中没有 {file} 时副本加在末尾；含空格的部分用双引号括起来。留空则用 xdg-open。</source>
        <translation>الأمر الذي تشغّله نافذة النقل عند «الفتح بالمحرر» لملف بعيد، مثل gedit {file}. يمثّل {file} النسخة المحلية؛ وإن لم يرد {file} أُضيفت النسخة في آخر الأمر. ضع الأجزاء التي فيها مسافات بين علامتي تنصيص مزدوجتين. فارغ: xdg-open.</translation>
    </message>
    <message>
        <source>编辑器命令:</source>
        <translation>أمر المحرر:</translation>
    </message>
</context>
<context>
    <name>sftpDialog</name>
    <message>
        <source>本地路径</source>
        <translation>المسار المحلي</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>远程路径</source>
        <translation>المسار البعيد</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>刷新远端文件</source>
        <translation>تحديث الملفات البعيدة</translation>
    </message>
    <message>
        <source>刷新本地文件</source>
        <translation>تحديث الملفات المحلية</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>الملفات المحلية</translation>
    </message>
    <message>
        <source>SFTP连接失败：%1</source>
        <translation>فشل اتصال SFTP: %1</translation>
    </message>
    <message>
        <source>已跳过不安全的远程文件名（%1）：%2</source>
        <translation>تم تخطي أسماء ملفات بعيدة غير آمنة (%1): %2</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>وقت التعديل</translation>
    </message>
    <message>
        <source>切换本地目录：%1</source>
        <translation>المجلد المحلي: %1</translation>
    </message>
    <message>
        <source>上传 %1 到 %2</source>
        <translation>رفع %1 إلى %2</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>الأذونات</translation>
    </message>
    <message>
        <source>切换远程目录：%1</source>
        <translation>المجلد البعيد: %1</translation>
    </message>
    <message>
        <source>下载: %1 -&gt; %2</source>
        <translation>تنزيل: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>暂时不支持从外部拖拽远程文件，请双击要上传的文件或者是点击上传按钮</source>
        <translation>سحب الملفات البعيدة من الخارج غير مدعوم حاليًا؛ انقر نقرًا مزدوجًا على الملف المراد رفعه أو انقر على زر الرفع</translation>
    </message>
    <message>
        <source>上传任务启动失败: %1</source>
        <translation>تعذّر بدء الرفع: %1</translation>
    </message>
    <message>
        <source>传输队列</source>
        <translation>قائمة انتظار النقل</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>目的地址</source>
        <translation>الوجهة</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>传输速度</source>
        <translation>سرعة النقل</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>وقت الانتهاء</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>准备中</source>
        <translation>قيد التحضير</translation>
    </message>
    <message>
        <source>传输中</source>
        <translation>جارٍ النقل</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>إظهار الملفات المخفية</translation>
    </message>
    <message>
        <source>已拒绝下载 %1：这个名称不能用作本地文件名</source>
        <translation>تم رفض تنزيل %1: لا يمكن استخدام هذا الاسم اسمًا لملف محلي</translation>
    </message>
    <message>
        <source>传输失败：%1（%2）</source>
        <translation>فشل النقل: %1 (%2)</translation>
    </message>
    <message>
        <source>取消传输</source>
        <translation>إلغاء النقل</translation>
    </message>
    <message>
        <source>正在取消</source>
        <translation>جارٍ الإلغاء</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>الملف موجود</translation>
    </message>
    <message>
        <source>目标位置已有同名文件：
%1</source>
        <translation>يوجد ملف بالاسم نفسه في الوجهة:
%1</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>全部应用</source>
        <translation>تطبيق على الكل</translation>
    </message>
    <message>
        <source>传输尚未完成</source>
        <translation>لم تكتمل عمليات النقل</translation>
    </message>
    <message>
        <source>还有 %1 个传输没有完成。关闭窗口会取消它们。</source>
        <translation>لم تكتمل %1 عملية نقل بعد. إغلاق النافذة يلغيها.</translation>
    </message>
    <message>
        <source>取消传输并关闭</source>
        <translation>إلغاء النقل والإغلاق</translation>
    </message>
    <message>
        <source>继续传输</source>
        <translation>متابعة النقل</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>远程文件夹 %1 未能完整列出，显示的条目不全</source>
        <translation>تعذر سرد المجلد البعيد %1 بالكامل، العناصر المعروضة غير مكتملة</translation>
    </message>
    <message>
        <source>未完成的传输</source>
        <translation>عمليات نقل غير مكتملة</translation>
    </message>
    <message>
        <source>上次有 %1 个传输没有完成。现在继续吗？</source>
        <translation>لم تكتمل %1 من عمليات النقل في المرة السابقة. هل تريد متابعتها الآن؟</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>属性 - %1</source>
        <translation>الخصائص - %1</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>الموقع:</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>符号链接（指向%1）</source>
        <translation>رابط رمزي (إلى: %1)</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>修改时间：</source>
        <translation>تاريخ التعديل:</translation>
    </message>
    <message>
        <source>访问时间：</source>
        <translation>تاريخ الوصول:</translation>
    </message>
    <message>
        <source>所有者：</source>
        <translation>المالك:</translation>
    </message>
    <message>
        <source>组：</source>
        <translation>المجموعة:</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>قراءة</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>كتابة</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>تنفيذ</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>المالك</translation>
    </message>
    <message>
        <source>组</source>
        <translation>المجموعة</translation>
    </message>
    <message>
        <source>其他人</source>
        <translation>الآخرون</translation>
    </message>
    <message>
        <source>八进制：</source>
        <translation>ثماني:</translation>
    </message>
    <message>
        <source>符号链接</source>
        <translation>رابط رمزي</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>ملف جديد</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>已创建 %1</source>
        <translation>تم إنشاء %1</translation>
    </message>
    <message>
        <source>无法创建 %1</source>
        <translation>تعذر إنشاء %1</translation>
    </message>
    <message>
        <source>已修改 %1 的权限</source>
        <translation>تم تغيير أذونات %1</translation>
    </message>
    <message>
        <source>服务器拒绝修改 %1 的权限</source>
        <translation>رفض الخادم تغيير أذونات %1</translation>
    </message>
    <message>
        <source>“%1”不能用作名称</source>
        <translation>لا يمكن استخدام &quot;%1&quot; اسمًا</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>清除已完成</source>
        <translation>مسح المكتملة</translation>
    </message>
    <message>
        <source>已拒绝打开 %1：这个名称不能用作本地文件名</source>
        <translation>رُفض فتح %1: لا يصلح هذا الاسم اسمًا لملف محلي</translation>
    </message>
    <message>
        <source>无法创建存放 %1 的临时文件夹</source>
        <translation>تعذّر إنشاء المجلد المؤقت لـ %1</translation>
    </message>
    <message>
        <source>正在打开 %1</source>
        <translation>جارٍ فتح %1</translation>
    </message>
    <message>
        <source>无法打开 %1：服务器上读不到这个文件</source>
        <translation>تعذّر فتح %1: لا يمكن قراءة هذا الملف على الخادم</translation>
    </message>
    <message>
        <source>已上传 %1</source>
        <translation>رُفع %1</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>تعذّر فتح %1: %2</translation>
    </message>
    <message>
        <source>本地副本已换成服务器上的 %1</source>
        <translation>استُبدلت النسخة المحلية بـ %1 من الخادم</translation>
    </message>
    <message>
        <source>无法取回 %1：%2</source>
        <translation>تعذّر جلب %1 مجددًا: %2</translation>
    </message>
    <message>
        <source>上传 %1 失败：%2</source>
        <translation>فشل رفع %1: %2</translation>
    </message>
    <message>
        <source>无法读取 %1 的本地副本</source>
        <translation>تعذّرت قراءة النسخة المحلية من %1</translation>
    </message>
    <message>
        <source>远程文件已被修改</source>
        <translation>تغيّر الملف البعيد</translation>
    </message>
    <message>
        <source>服务器上的 %1 在打开之后被修改过。
要用编辑器保存的内容覆盖它吗？</source>
        <translation>تغيّر %1 على الخادم بعد فتحه.
هل تريد الكتابة فوقه بما حفظه المحرر؟</translation>
    </message>
    <message>
        <source>覆盖远程文件</source>
        <translation>الكتابة فوق الملف البعيد</translation>
    </message>
    <message>
        <source>保留远程文件</source>
        <translation>الإبقاء على الملف البعيد</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>没有上传 %1：服务器上的文件已被修改</source>
        <translation>لم يُرفع %1: تغيّر الملف على الخادم</translation>
    </message>
    <message>
        <source>无法启动编辑器：%1</source>
        <translation>تعذّر تشغيل المحرر: %1</translation>
    </message>
    <message>
        <source>已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口</source>
        <translation>فُتح %1 في المحرر؛ يُرفع كل حفظ حتى تُغلق هذه النافذة</translation>
    </message>
    <message>
        <source>用编辑器打开</source>
        <translation>فتح بالمحرر</translation>
    </message>
    <message>
        <source>正在上传 %1 的最后一次保存，完成后关闭窗口</source>
        <translation>جارٍ رفع آخر حفظ لـ %1، وستُغلق النافذة بعد ذلك</translation>
    </message>
    <message>
        <source>无法保留 %1 的本地副本</source>
        <translation>تعذّر الاحتفاظ بالنسخة المحلية من %1</translation>
    </message>
    <message>
        <source>%1 的修改没有上传，已保存在 %2</source>
        <translation>لم تُرفع تعديلات %1، وحُفظت في %2</translation>
    </message>
    <message>
        <source>修改没有上传</source>
        <translation>لم تُرفع التعديلات</translation>
    </message>
    <message>
        <source>编辑器中的这些修改没有上传到服务器，已保存在本机：
%1</source>
        <translation>لم تُرفع هذه التعديلات من المحرر إلى الخادم، وحُفظت على هذا الجهاز:
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>从编辑器保存到 %1</source>
        <translation>حفظ من المحرر إلى %1</translation>
    </message>
    <message>
        <source>编辑器中的副本换成服务器上的内容</source>
        <translation>استبدال نسخة المحرر بمحتوى الخادم</translation>
    </message>
</context>
<context>
    <name>sshInitDialog</name>
    <message>
        <source>例如：192.168.1.10</source>
        <translation>مثال: 192.168.1.10</translation>
    </message>
    <message>
        <source>默认 22</source>
        <translation>الافتراضي 22</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>المضيف:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>主机和用户名不能为空！</source>
        <translation>لا يمكن ترك المضيف واسم المستخدم فارغين!</translation>
    </message>
    <message>
        <source>登录方式：</source>
        <translation>تسجيل الدخول:</translation>
    </message>
    <message>
        <source>登录成功后保存为会话</source>
        <translation>حفظ كجلسة بعد تسجيل الدخول بنجاح</translation>
    </message>
    <message>
        <source>跳板机与端口转发</source>
        <translation>مضيفو القفز وتوجيه المنافذ</translation>
    </message>
</context>
</TS>
