<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>ملفات زالت إلى الأبد.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>شكرًا لاستخدامك Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>اكتملت العملية.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>تم محو جميع الملفات.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>يحذف هذا المعالج الملفات التي لم تعد تريدها ويُتلف محتواها كله.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>المجلد الذي يُسلَّم إليه يُفرَّغ ملفًا ملفًا ثم يُزال حين يفرغ. ولا يستطيع إزالة أسماء الملفات من نظام الملفات.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>انقر «التالي» لاختيار الملفات.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>الاستخدام: %1 [ملف]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>محو الملفات: يفتح نافذة برنامج المحو والملفات المعطاة مدرجة في صفحة
إضافة الملفات. لا يُمحى شيء حتى يُضغط «التالي» هناك.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>اعرض هذه المساعدة واخرج</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>اعرض الإصدار واخرج</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>عامِل كل وسيط بعده على أنه ملف، حتى ما
يبدأ منها بـ -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>الرخصة GPLv3+: رخصة جنو العمومية GNU GPL، الإصدار 3 أو أحدث &lt;https://gnu.org/licenses/gpl.html&gt;.
هذا برنامج حر: لك حرية تغييره وإعادة توزيعه.
لا يوجد أي ضمان، في الحدود التي يسمح بها القانون.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: خيار غير معروف &apos;%2&apos; (انظر &apos;%1 %3&apos;؛ الملف الذي يبدأ اسمه بـ - يأتي بعد %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>رابط</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>أنبوب</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>جهاز</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>تُرك «%1»: لا تُفرَّغ أبدًا مجلدات النظام نفسه ولا المجلد الشخصي ولا جذور أنظمة الملفات.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>تُرك «%1»: تعذّرت قراءته.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;انسخ</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>لا تعرض هذا مجددًا أثناء هذا التشغيل</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>رابط رمزي؛ لا تُتبَع الروابط</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>مجلد؛ لا تُمحى المجلدات</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>للقراءة فقط؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>أنبوب (FIFO)؛ لا تُمحى إلا الملفات العادية</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>مقبس؛ لا تُمحى إلا الملفات العادية</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>جهاز؛ لا تُمحى إلا الملفات العادية</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>رابط رمزي أو نقطة وصل؛ لا تُتبَع الروابط</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>مخفي؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>ملف نظام؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>جهاز أو أنبوب؛ لا تُمحى إلا ملفات الأقراص</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>المحو باستخدام Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>محو الملفات التي تختارها</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (محو)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>محو هذه الملفات باستخدام Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>صورة الترحيب</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>روبوت أزرق ودود يلوّح بجانب الاسم Brisvane ومقدمة: يحذف هذا المعالج الملفات التي لم تعد تريدها ويُتلف محتواها كله. المجلد الذي يُسلَّم إليه يُفرَّغ ملفًا ملفًا ثم يُزال حين يفرغ. ولا يستطيع إزالة أسماء الملفات من نظام الملفات. انقر «التالي» لاختيار الملفات.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>لافتة Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>لافتة الصانع: شعار تخرج منه صفحة في شرائط، بجانب الاسم Tolmerith والشعار ملفات زالت إلى الأبد.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>الملفات المراد محوها</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;إضافة</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>إ&amp;زالة</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>إخلا&amp;ء</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>صورة العملية</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>رسم بالأبيض والأسود لأوراق مجعدة وورقة مطبوعة تحت عدسة مكبرة، على أرضية رمادية فاتحة.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>عدد الملفات التي تعذّر محوها في هذا التشغيل</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>ملفات لم تُمحَ</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>تقدم المحو</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>نتيجة تشغيل المحو</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>صورة الختام</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>يرفع الروبوت ذراعيه بجانب علامة صح والسطرين: اكتملت العملية. تم محو جميع الملفات. وعلى شريط أزرق في الأسفل: شكرًا لاستخدامك Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>خر&amp;وج</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;التالي</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;إغلاق</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>يُرجى إضافة ملفات لمحوها.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>يا ساتر، فيه عطل!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>يا خبر، باظت!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>اكتملت العملية. مُحي %n ملف. انقر «التالي» للمتابعة.</numerusform>
            <numerusform>اكتملت العملية. مُحي %n ملف. انقر «التالي» للمتابعة.</numerusform>
            <numerusform>اكتملت العملية. مُحي ملفان (%n). انقر «التالي» للمتابعة.</numerusform>
            <numerusform>اكتملت العملية. مُحيت %n ملفات. انقر «التالي» للمتابعة.</numerusform>
            <numerusform>اكتملت العملية. مُحي %n ملفًا. انقر «التالي» للمتابعة.</numerusform>
            <numerusform>اكتملت العملية. مُحي %n ملف. انقر «التالي» للمتابعة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>لم يُمحَ %n ملف:</numerusform>
            <numerusform>لم يُمحَ %n ملف:</numerusform>
            <numerusform>لم يُمحَ ملفان (%n):</numerusform>
            <numerusform>لم تُمحَ %n ملفات:</numerusform>
            <numerusform>لم يُمحَ %n ملفًا:</numerusform>
            <numerusform>لم يُمحَ %n ملف:</numerusform>
        </translation>
    </message>
</context>
</TS>
