<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>ไฟล์หายไปตลอดกาล</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>ขอบคุณที่ใช้ Brisvane</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>กระบวนการเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>ลบไฟล์ทั้งหมดแล้ว</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>วิซาร์ดนี้จะลบไฟล์ที่คุณไม่ต้องการแล้ว และทำลายเนื้อหาทั้งหมดของไฟล์เหล่านั้น</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>โฟลเดอร์ที่ส่งให้จะถูกล้างทีละไฟล์ และถูกนำออกเมื่อว่างเปล่า วิซาร์ดนี้ไม่สามารถลบชื่อไฟล์ออกจากระบบไฟล์ได้</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>คลิก &quot;ถัดไป&quot; เพื่อเลือกไฟล์</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>วิธีใช้: %1 [ไฟล์]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>ลบไฟล์: เปิดหน้าต่างของโปรแกรมลบไฟล์ พร้อมแสดงไฟล์เหล่านั้นในหน้าเพิ่มไฟล์
จะไม่มีสิ่งใดถูกลบจนกว่าจะกด &quot;ถัดไป&quot; ที่หน้านั้น</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>แสดงวิธีใช้นี้แล้วออก</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>แสดงรุ่นแล้วออก</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>ถือว่าทุกอาร์กิวเมนต์ที่ตามมาเป็นไฟล์ แม้จะ
ขึ้นต้นด้วย -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>สัญญาอนุญาต GPLv3+: GNU GPL รุ่น 3 หรือใหม่กว่า &lt;https://gnu.org/licenses/gpl.html&gt;
นี่คือซอฟต์แวร์เสรี: คุณมีอิสระที่จะแก้ไขและเผยแพร่ต่อ
ไม่มีการรับประกันใดๆ ในขอบเขตที่กฎหมายอนุญาต</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: ไม่รู้จักตัวเลือก &apos;%2&apos; (ดู &apos;%1 %3&apos; ไฟล์ที่ชื่อขึ้นต้นด้วย - ให้ใส่ไว้หลัง %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>ลิงก์</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>ไปป์</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>ซ็อกเก็ต</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>อุปกรณ์</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>ข้าม &quot;%1&quot;: โฟลเดอร์ของระบบเอง โฟลเดอร์หลัก และรากของระบบไฟล์จะไม่ถูกล้างเด็ดขาด</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>ข้าม &quot;%1&quot;: อ่านไม่ได้</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>วันที่</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>คัดลอก(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>ไม่ต้องแสดงอีกระหว่างการลบครั้งนี้</translation>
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
        <translation>เป็นลิงก์สัญลักษณ์ จะไม่ตามลิงก์</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>เป็นโฟลเดอร์ จะไม่ลบโฟลเดอร์</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>เป็นแบบอ่านอย่างเดียว เก็บไว้</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>เป็นไปป์ (FIFO) ลบเฉพาะไฟล์ธรรมดา</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>เป็นซ็อกเก็ต ลบเฉพาะไฟล์ธรรมดา</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>เป็นอุปกรณ์ ลบเฉพาะไฟล์ธรรมดา</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>เป็นลิงก์สัญลักษณ์หรือจุดเชื่อม จะไม่ตามลิงก์</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>เป็นไฟล์ซ่อน เก็บไว้</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>เป็นไฟล์ระบบ เก็บไว้</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>เป็นอุปกรณ์หรือไปป์ ลบเฉพาะไฟล์บนดิสก์</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>ลบด้วย Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>ลบไฟล์ที่คุณเลือก</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (ลบ)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>ลบไฟล์เหล่านี้ด้วย Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>ภาพต้อนรับ</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>หุ่นยนต์สีฟ้าท่าทางเป็นมิตรโบกมืออยู่ข้างชื่อ Brisvane และคำแนะนำ: วิซาร์ดนี้จะลบไฟล์ที่คุณไม่ต้องการแล้ว และทำลายเนื้อหาทั้งหมดของไฟล์เหล่านั้น โฟลเดอร์ที่ส่งให้จะถูกล้างทีละไฟล์ และถูกนำออกเมื่อว่างเปล่า วิซาร์ดนี้ไม่สามารถลบชื่อไฟล์ออกจากระบบไฟล์ได้ คลิก &quot;ถัดไป&quot; เพื่อเลือกไฟล์</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>แบนเนอร์ Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>แบนเนอร์ของผู้ผลิต: ตราสัญลักษณ์รูปกระดาษที่ออกมาเป็นเส้นๆ ข้างชื่อ Tolmerith และคำขวัญ: ไฟล์หายไปตลอดกาล</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>ไฟล์ที่จะลบ</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>เพิ่ม(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>นำออก(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>ล้าง(&amp;C)</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>ภาพการทำงาน</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>ภาพวาดขาวดำของกระดาษยับหลายแผ่น และกระดาษพิมพ์ใต้แว่นขยาย บนพื้นสีเทาอ่อน</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>จำนวนไฟล์ที่การลบครั้งนี้ลบไม่ได้</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>ไฟล์ที่ไม่ได้ลบ</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>ความคืบหน้าการลบ</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>ผลการลบ</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>ภาพเสร็จสิ้น</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>หุ่นยนต์ยกแขนขึ้นข้างเครื่องหมายถูกและข้อความ: กระบวนการเสร็จสมบูรณ์ ลบไฟล์ทั้งหมดแล้ว บนแถบสีฟ้าด้านล่าง: ขอบคุณที่ใช้ Brisvane</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>ออก(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>ย้อนกลับ(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>ถัดไป(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ปิด(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>โปรดเพิ่มไฟล์ที่จะลบ</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>โอ๊ย พังซะแล้ว!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>แย่แล้ว เละเลย!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>เสร็จสิ้น ลบแล้ว %n ไฟล์ คลิก &quot;ถัดไป&quot; เพื่อดำเนินการต่อ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>มี %n ไฟล์ที่ลบไม่ได้:</numerusform>
        </translation>
    </message>
</context>
</TS>
