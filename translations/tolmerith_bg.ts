<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Файловете изчезнаха завинаги.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Благодарим ви, че използвате Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Процесът завърши.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Всички файлове са изтрити.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Този помощник изтрива файловете, които вече не искате, и унищожава цялото им съдържание.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Предадена му папка се изпразва файл по файл и се премахва, щом остане празна. Той не може да премахва имена на файлове от файловата система.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Щракнете върху Напред, за да изберете файловете.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Употреба: %1 [ФАЙЛ]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Изтриване на файлове: отваря прозореца на програмата с ФАЙЛовете в списъка
на страницата за добавяне. Нищо не се изтрива, докато не натиснете там Напред.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>показва тази помощ и излиза</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показва версията и излиза</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>приема всеки следващ аргумент за файл, дори такъв,
който започва с -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Лиценз GPLv3+: GNU GPL версия 3 или по-нова &lt;https://gnu.org/licenses/gpl.html&gt;.
Това е свободен софтуер: можете свободно да го променяте и разпространявате.
НЯМА НИКАКВА ГАРАНЦИЯ, доколкото законът позволява.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: непозната опция „%2“ (вижте „%1 %3“; файл, чието име започва с -, се поставя след %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Връзка</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Сокет</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>„%1“ е пропусната: системните папки, домашната папка и корените на файловите системи никога не се изпразват.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>„%1“ е пропусната: не може да бъде прочетена.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копиране</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Да не се показва повече при това изпълнение</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>е символна връзка; връзките не се следват</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>е папка; папките не се изтриват</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>е само за четене; запазен</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>е канал (FIFO); изтриват се само обикновени файлове</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>е сокет; изтриват се само обикновени файлове</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>е устройство; изтриват се само обикновени файлове</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>е символна връзка или точка на свързване (junction); връзките не се следват</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>е скрит; запазен</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>е системен файл; запазен</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>е устройство или канал; изтриват се само файлове на диска</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Изтриване с Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Изтрива избраните от вас файлове</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (изтриване)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Изтриване на тези файлове с Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Приветствено изображение</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Дружелюбен син робот маха до името Brisvane и въведение: Този помощник изтрива файловете, които вече не искате, и унищожава цялото им съдържание. Предадена му папка се изпразва файл по файл и се премахва, щом остане празна. Той не може да премахва имена на файлове от файловата система. Щракнете върху Напред, за да изберете файловете.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Банер на Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Банерът на производителя: емблема, от която излиза страница на ивици, до името Tolmerith и слогана Файловете изчезнаха завинаги.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Файлове за изтриване</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Добави</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>Пре&amp;махни</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Из&amp;чисти</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Изображение на процеса</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Черно-бяла рисунка на смачкани хартии и отпечатан лист под лупа, на светлосив фон.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Колко файла не успяха да бъдат изтрити</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Неизтрити файлове</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Напредък на изтриването</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Резултат от изтриването</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Общо</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Финално изображение</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Роботът вдига ръце до отметка и редовете: Процесът завърши. Всички файлове са изтрити. На синя лента отдолу: Благодарим ви, че използвате Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>На&amp;пред</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>Добавете файлове за изтриване.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Забило е, бате!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Голяма каша, бе!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Процесът завърши. %n файл е изтрит. Продължете с Напред.</numerusform>
            <numerusform>Процесът завърши. %n файла са изтрити. Продължете с Напред.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n файл не беше изтрит:</numerusform>
            <numerusform>%n файла не бяха изтрити:</numerusform>
        </translation>
    </message>
</context>
</TS>
