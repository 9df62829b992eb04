<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Файли стерто назавжди.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Дякуємо, що обрали Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Процес завершено.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Усі файли стерто.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Цей майстер видаляє непотрібні вам файли й повністю знищує їхній вміст.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Передана тека очищується файл за файлом і видаляється, коли спорожніє. Імена файлів з файлової системи він прибрати не може.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Натисніть «Далі», щоб вибрати файли.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Використання: %1 [ФАЙЛ]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Стирає файли: відкриває вікно програми з ФАЙЛами на сторінці додавання
файлів. Нічого не стирається, доки там не натиснуто «Далі».</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>показати цю довідку й вийти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показати версію й вийти</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>вважати кожен наступний аргумент файлом, навіть
якщо він починається з -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Ліцензія GPLv3+: GNU GPL версії 3 або новішої
&lt;https://gnu.org/licenses/gpl.html&gt;.
Це вільне програмне забезпечення: ви можете змінювати й поширювати його.
Немає ЖОДНИХ ГАРАНТІЙ у межах, дозволених законом.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: невідомий параметр «%2» (див. «%1 %3»; файл, назва якого починається з -, вказують після %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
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
        <translation>Пристрій</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>«%1» пропущено: системні теки, домашню теку й корені файлових систем ніколи не спорожнюють.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>«%1» пропущено: її не вдалося прочитати.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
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
        <translation>&amp;Копіювати</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Більше не показувати до кінця цього стирання</translation>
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
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>є каналом (FIFO); стираються лише звичайні файли</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>є сокетом; стираються лише звичайні файли</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>є пристроєм; стираються лише звичайні файли</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>є символічним посиланням або точкою з&apos;єднання; за посиланнями не переходимо</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>прихований; залишено</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>є системним файлом; залишено</translation>
    </message>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>є символічним посиланням; за посиланнями не переходимо</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>є текою; теки не стираються</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>лише для читання; залишено</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>є пристроєм або каналом; стираються лише файли на диску</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Стерти за допомогою Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Стирає вибрані файли</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (стерти)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Стерти ці файли за допомогою Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Вітальне зображення</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Привітний синій робот махає рукою поруч із назвою Brisvane та вступом: Цей майстер видаляє непотрібні вам файли й повністю знищує їхній вміст. Передана тека очищується файл за файлом і видаляється, коли спорожніє. Імена файлів з файлової системи він прибрати не може. Натисніть «Далі», щоб вибрати файли.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Банер Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Банер виробника: емблема зі сторінкою, що виходить смужками, поруч із назвою Tolmerith і гаслом Файли стерто назавжди.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Файли для стирання</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>Дод&amp;ати</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>При&amp;брати</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Очистити</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Зображення процесу</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Чорно-білий малюнок зім&apos;ятих паперів і друкованого аркуша під лупою на світло-сірому тлі.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Скільки файлів не вдалося стерти</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Нестерті файли</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Хід стирання</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Результат стирання</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Усього</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Завершальне зображення</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Робот піднімає руки поруч із позначкою та рядками: Процес завершено. Усі файли стерто. На синій смузі внизу: Дякуємо, що обрали Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далі</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Процес завершено. Стерто %n файл. Натисніть «Далі», щоб продовжити.</numerusform>
            <numerusform>Процес завершено. Стерто %n файли. Натисніть «Далі», щоб продовжити.</numerusform>
            <numerusform>Процес завершено. Стерто %n файлів. Натисніть «Далі», щоб продовжити.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n файл не стерто:</numerusform>
            <numerusform>%n файли не стерто:</numerusform>
            <numerusform>%n файлів не стерто:</numerusform>
        </translation>
    </message>
    <message>
        <source>Please add files to erase.</source>
        <translation>Додайте файли для стирання.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Оце так глюк, їй-богу!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Халепа, однак!</translation>
    </message>
</context>
</TS>
