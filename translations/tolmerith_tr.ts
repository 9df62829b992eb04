<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Dosyalar temelli gitti.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Brisvane&apos;i seçtiğiniz için sağ olun.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>İşlem tamamlandı.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Tüm dosyalar silindi.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Bu sihirbaz artık istemediğiniz dosyaları siler ve tüm içeriklerini yok eder.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Verilen bir klasör dosya dosya boşaltılır ve boşalınca kaldırılır. Dosya adlarını dosya sisteminden kaldıramaz.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Dosyaları seçmek için İleri&apos;ye tıklayın.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Kullanım: %1 [DOSYA]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Dosyaları siler: silicinin penceresini, DOSYAlar dosya ekleme sayfasında
listelenmiş olarak açar. Orada İleri&apos;ye basılana kadar hiçbir şey silinmez.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>bu yardımı göster ve çık</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>sürümü göster ve çık</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>ardından gelen her argümanı, - ile başlasa bile
dosya olarak al</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lisans GPLv3+: GNU GPL sürüm 3 veya üstü &lt;https://gnu.org/licenses/gpl.html&gt;.
Bu özgür bir yazılımdır: değiştirmekte ve yeniden dağıtmakta özgürsünüz.
Yasaların izin verdiği ölçüde HİÇBİR GARANTİ yoktur.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: bilinmeyen seçenek &apos;%2&apos; (bkz. &apos;%1 %3&apos;; adı - ile başlayan bir dosya %4 sonrasına yazılır)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Boru</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Soket</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Aygıt</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>&quot;%1&quot; atlandı: sistemin kendi klasörleri, ev klasörü ve dosya sistemlerinin kökleri asla boşaltılmaz.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>&quot;%1&quot; atlandı: okunamadı.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Bu silme işlemi boyunca bir daha gösterme</translation>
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
        <translation>bir boru (FIFO); yalnızca normal dosyalar silinir</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>bir soket; yalnızca normal dosyalar silinir</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>bir aygıt; yalnızca normal dosyalar silinir</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>sembolik bağlantı ya da bağlantı noktası; bağlantılar izlenmez</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>gizli; korundu</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>bir sistem dosyası; korundu</translation>
    </message>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>sembolik bağlantı; bağlantılar izlenmez</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>bir klasör; klasörler silinmez</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>salt okunur; korundu</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>bir aygıt ya da boru; yalnızca diskteki dosyalar silinir</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Tolmerith ile sil</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Seçtiğiniz dosyaları siler</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (sil)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Bu dosyaları Tolmerith ile sil</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Karşılama resmi</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Sevimli mavi bir robot, Brisvane adının ve şu tanıtımın yanında el sallıyor: Bu sihirbaz artık istemediğiniz dosyaları siler ve tüm içeriklerini yok eder. Verilen bir klasör dosya dosya boşaltılır ve boşalınca kaldırılır. Dosya adlarını dosya sisteminden kaldıramaz. Dosyaları seçmek için İleri&apos;ye tıklayın.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Tolmerith afişi</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Yapımcının afişi: şeritler hâlinde çıkan bir sayfa amblemi, yanında Tolmerith adı ve şu slogan: Dosyalar temelli gitti.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Silinecek dosyalar</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Ekle</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>Kal&amp;dır</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Temizle</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>İşlem resmi</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Açık gri zemin üzerinde buruşuk kâğıtların ve büyüteç altındaki basılı bir sayfanın siyah beyaz çizimi.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Bu işlemde silinemeyen dosya sayısı</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Silinmeyen dosyalar</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Silme ilerlemesi</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Silme sonucu</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Bitiş resmi</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Robot bir onay işaretinin yanında kollarını kaldırıyor; yanında şu satırlar: İşlem tamamlandı. Tüm dosyalar silindi. Alttaki mavi şeritte: Brisvane&apos;i seçtiğiniz için sağ olun.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Geri</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>İle&amp;ri</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ka&amp;pat</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>İşlem tamamlandı. %n dosya silindi. Devam etmek için İleri&apos;ye tıklayın.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n dosya silinmedi:</numerusform>
        </translation>
    </message>
    <message>
        <source>Please add files to erase.</source>
        <translation>Lütfen silinecek dosyaları ekleyin.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Hay aksi, takıldı!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Eyvah, işler karıştı!</translation>
    </message>
</context>
</TS>
