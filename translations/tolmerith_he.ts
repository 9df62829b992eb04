<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>קבצים שנעלמו לתמיד.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>תודה על השימוש ב-Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>התהליך הושלם.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>כל הקבצים נמחקו.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>אשף זה מוחק את הקבצים שאינך רוצה עוד ומשמיד את כל תוכנם.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>תיקייה שנמסרת לו מרוקנת קובץ אחר קובץ ומוסרת כשהיא ריקה. הוא אינו יכול להסיר שמות קבצים ממערכת הקבצים.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>יש ללחוץ על &quot;הבא&quot; כדי לבחור את הקבצים.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>שימוש: %1 [קובץ]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>מחיקת קבצים: פותח את חלון המוחק עם הקבצים שניתנו ברשימה בדף
הוספת הקבצים. דבר אינו נמחק עד שלוחצים שם על &quot;הבא&quot;.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>הצגת עזרה זו ויציאה</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>הצגת הגרסה ויציאה</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>כל ארגומנט שאחריו ייחשב לקובץ, גם כזה
שמתחיל במינוס (-)</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>רישיון GPLv3+: GNU GPL גרסה 3 ואילך &lt;https://gnu.org/licenses/gpl.html&gt;.
זוהי תוכנה חופשית: מותר לך לשנות ולהפיץ אותה.
אין כל אחריות, במידה המותרת בחוק.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: אפשרות לא מוכרת &apos;%2&apos; (ראו &apos;%1 %3&apos;; קובץ ששמו מתחיל במינוס (-) בא אחרי %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>קישור</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>צינור</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>שקע</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>התקן</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>&quot;%1&quot; הושמטה: תיקיות המערכת עצמה, תיקיית הבית ושורשי מערכות הקבצים לעולם אינם מרוקנים.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>&quot;%1&quot; הושמטה: לא ניתן היה לקרוא אותה.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;העתקה</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>לא להציג שוב במהלך הריצה הזו</translation>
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
        <translation>קישור סמלי; המחיקה אינה עוקבת אחרי קישורים</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>תיקייה; תיקיות אינן נמחקות</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>לקריאה בלבד; נשמר</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>צינור (FIFO); נמחקים רק קבצים רגילים</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>שקע; נמחקים רק קבצים רגילים</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>התקן; נמחקים רק קבצים רגילים</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>קישור סמלי או צומת; המחיקה אינה עוקבת אחרי קישורים</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>מוסתר; נשמר</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>קובץ מערכת; נשמר</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>התקן או צינור; נמחקים רק קבצים שבכונן</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>מחיקה עם Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>מחיקת הקבצים שבחרת</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (מחיקה)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>מחיקת קבצים אלה עם Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>תמונת פתיחה</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>רובוט כחול וחביב מנופף לצד השם Brisvane והקדמה: אשף זה מוחק את הקבצים שאינך רוצה עוד ומשמיד את כל תוכנם. תיקייה שנמסרת לו מרוקנת קובץ אחר קובץ ומוסרת כשהיא ריקה. הוא אינו יכול להסיר שמות קבצים ממערכת הקבצים. יש ללחוץ על &quot;הבא&quot; כדי לבחור את הקבצים.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>באנר Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>הבאנר של היצרן: סמל של דף שיוצא ברצועות, לצד השם Tolmerith והסיסמה קבצים שנעלמו לתמיד.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>קבצים למחיקה</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>הוסף &amp;קבצים</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>ה&amp;סרת קבצים</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;ניקוי הרשימה</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>תמונת התהליך</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>ציור בשחור-לבן של ניירות מקומטים ודף מודפס מתחת לזכוכית מגדלת, על רקע אפור בהיר.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>כמה קבצים הריצה לא הצליחה למחוק</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>קבצים שלא נמחקו</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>התקדמות המחיקה</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>תוצאת ריצת המחיקה</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>סך הכול</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>תמונת סיום</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>הרובוט מרים את זרועותיו לצד סימן וי והשורות: התהליך הושלם. כל הקבצים נמחקו. על פס כחול למטה: תודה על השימוש ב-Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;חזרה</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;הבא</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>נא להוסיף קבצים למחיקה.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>אוי ואבוי, זה נתקע!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>איזו פדיחה!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>התהליך הושלם. נמחק %n קובץ. יש ללחוץ על &quot;הבא&quot; כדי להמשיך.</numerusform>
            <numerusform>התהליך הושלם. נמחקו %n קבצים. יש ללחוץ על &quot;הבא&quot; כדי להמשיך.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n קובץ לא נמחק:</numerusform>
            <numerusform>%n קבצים לא נמחקו:</numerusform>
        </translation>
    </message>
</context>
</TS>
