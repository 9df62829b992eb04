<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>فایل‌ها برای همیشه رفتند.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>سپاس برای استفاده از Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>فرایند کامل شد.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>همهٔ فایل‌ها پاک شدند.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>این دستیار فایل‌هایی را که دیگر نمی‌خواهید حذف می‌کند و همهٔ محتوای آن‌ها را از بین می‌برد.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>پوشه‌ای که به آن سپرده شود فایل به فایل خالی و پس از خالی شدن حذف می‌شود. نمی‌تواند نام فایل‌ها را از سامانهٔ فایل پاک کند.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>برای انتخاب فایل‌ها روی «بعدی» کلیک کنید.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>کاربرد: %1 [فایل]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>پاک کردن فایل‌ها: پنجرهٔ پاک‌کننده را با فایل‌های داده‌شده در صفحهٔ
افزودن فایل باز می‌کند. تا «بعدی» در آنجا زده نشود، چیزی پاک نمی‌شود.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>نمایش این راهنما و خروج</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>نمایش نسخه و خروج</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>هر آرگومان پس از آن فایل شمرده می‌شود، حتی آنچه
با - آغاز شود</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>پروانهٔ GPLv3+: GNU GPL نسخهٔ ۳ یا بالاتر &lt;https://gnu.org/licenses/gpl.html&gt;.
این نرم‌افزار آزاد است: در تغییر و بازپخش آن آزادید.
تا جایی که قانون اجازه می‌دهد، هیچ ضمانتی وجود ندارد.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: گزینهٔ ناشناختهٔ &apos;%2&apos; (نگاه کنید به &apos;%1 %3&apos;؛ فایلی که نامش با - آغاز می‌شود پس از %4 می‌آید)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>پیوند</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>لوله</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>سوکت</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>دستگاه</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>«%1» کنار گذاشته شد: پوشه‌های خود سیستم، پوشهٔ خانه و ریشهٔ سامانه‌های فایل هرگز خالی نمی‌شوند.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>«%1» کنار گذاشته شد: خوانده نشد.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;رونوشت</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>در این اجرا دیگر نشان داده نشود</translation>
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
        <translation>پیوند نمادین است؛ پیوندها دنبال نمی‌شوند</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>پوشه است؛ پوشه‌ها پاک نمی‌شوند</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>فقط‌خواندنی است؛ نگه داشته شد</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>لوله (FIFO) است؛ فقط فایل‌های عادی پاک می‌شوند</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>سوکت است؛ فقط فایل‌های عادی پاک می‌شوند</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>دستگاه است؛ فقط فایل‌های عادی پاک می‌شوند</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>پیوند نمادین یا اتصال است؛ پیوندها دنبال نمی‌شوند</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>پنهان است؛ نگه داشته شد</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>فایل سیستمی است؛ نگه داشته شد</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>دستگاه یا لوله است؛ فقط فایل‌های روی دیسک پاک می‌شوند</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>پاک کردن با Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>پاک کردن فایل‌هایی که برمی‌گزینید</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (پاک کردن)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>پاک کردن این فایل‌ها با Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>تصویر خوشامد</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>رباتی آبی و مهربان کنار نام Brisvane و یک معرفی دست تکان می‌دهد: این دستیار فایل‌هایی را که دیگر نمی‌خواهید حذف می‌کند و همهٔ محتوای آن‌ها را از بین می‌برد. پوشه‌ای که به آن سپرده شود فایل به فایل خالی و پس از خالی شدن حذف می‌شود. نمی‌تواند نام فایل‌ها را از سامانهٔ فایل پاک کند. برای انتخاب فایل‌ها روی «بعدی» کلیک کنید.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>بنر Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>بنر سازنده: نشانی که صفحه‌ای از آن نوارنوار بیرون می‌آید، کنار نام Tolmerith و شعار فایل‌ها برای همیشه رفتند.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>فایل‌های پاک‌کردنی</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;افزودن</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>حذ&amp;ف فایل</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>پاک‌کرد&amp;ن</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>تصویر فرایند</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>طرحی سیاه‌وسفید از کاغذهای مچاله و برگه‌ای چاپی زیر ذره‌بین، بر زمینهٔ خاکستری روشن.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>شمار فایل‌هایی که این اجرا نتوانست پاک کند</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>فایل‌های پاک‌نشده</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>پیشرفت پاک کردن</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>نتیجهٔ اجرای پاک کردن</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>مجموع</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>تصویر پایان</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>ربات کنار یک تیک دست‌هایش را بالا می‌برد و این سطرها: فرایند کامل شد. همهٔ فایل‌ها پاک شدند. روی نوار آبی پایین: سپاس برای استفاده از Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>خر&amp;وج</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>با&amp;زگشت</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>بعد&amp;ی</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>پایا&amp;ن</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>لطفاً فایل‌هایی برای پاک کردن بیفزایید.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>ای وای، خراب شد!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>ای بابا، نشد که نشد!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>فرایند کامل شد. %n فایل پاک شد. برای ادامه روی «بعدی» کلیک کنید.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n فایل پاک نشد:</numerusform>
        </translation>
    </message>
</context>
</TS>
