<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>File lenyap untuk selamanya.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Terima kasih memakai Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Proses telah selesai.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Semua file telah dihapus.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Wisaya ini menghapus file yang tidak Anda inginkan lagi dan memusnahkan seluruh isinya.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Folder yang diserahkan kepadanya dikosongkan file demi file, lalu dihapus setelah kosong. Wisaya ini tidak dapat menghapus nama file dari sistem file.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Klik Berikutnya untuk memilih file.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Penggunaan: %1 [FILE]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Menghapus file: membuka jendela penghapus dengan FILE tercantum di halaman tambah file.
Tidak ada yang dihapus sebelum Berikutnya ditekan di sana.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>tampilkan bantuan ini lalu keluar</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>tampilkan versi lalu keluar</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>anggap setiap argumen sesudahnya sebagai file, meskipun
diawali dengan -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lisensi GPLv3+: GNU GPL versi 3 atau yang lebih baru &lt;https://gnu.org/licenses/gpl.html&gt;.
Ini adalah perangkat lunak bebas: Anda bebas mengubah dan mendistribusikannya ulang.
TIDAK ADA JAMINAN, sejauh diizinkan oleh hukum.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: opsi tidak dikenal &apos;%2&apos; (lihat &apos;%1 %3&apos;; file yang namanya diawali - ditaruh setelah %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Tautan</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Pipa</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Soket</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Perangkat</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>&quot;%1&quot; dilewati: folder milik sistem, folder rumah, dan akar sistem file tidak pernah dikosongkan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>&quot;%1&quot; dilewati: tidak dapat dibaca.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Jangan tampilkan lagi selama penghapusan ini</translation>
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
        <translation>adalah tautan simbolik; tautan tidak diikuti</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>adalah folder; folder tidak dihapus</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>hanya-baca; disimpan</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>adalah pipa (FIFO); hanya file biasa yang dihapus</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>adalah soket; hanya file biasa yang dihapus</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>adalah perangkat; hanya file biasa yang dihapus</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>adalah tautan simbolik atau junction; tautan tidak diikuti</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>tersembunyi; disimpan</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>adalah file sistem; disimpan</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>adalah perangkat atau pipa; hanya file di disk yang dihapus</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Hapus dengan Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Hapus file yang Anda pilih</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (hapus)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Hapus file ini dengan Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Gambar sambutan</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Robot biru yang ramah melambai di samping nama Brisvane dan sebuah pengantar: Wisaya ini menghapus file yang tidak Anda inginkan lagi dan memusnahkan seluruh isinya. Folder yang diserahkan kepadanya dikosongkan file demi file, lalu dihapus setelah kosong. Wisaya ini tidak dapat menghapus nama file dari sistem file. Klik Berikutnya untuk memilih file.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Spanduk Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Spanduk pembuat: lambang halaman yang keluar menjadi potongan-potongan, di samping nama Tolmerith dan slogan: File lenyap untuk selamanya.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>File yang akan dihapus</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Tambah</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Hapus</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Kos&amp;ongkan</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Gambar proses</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Gambar hitam-putih kertas-kertas kusut dan selembar kertas cetak di bawah kaca pembesar, dengan latar abu-abu muda.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Jumlah file yang tidak dapat dihapus</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>File yang tidak terhapus</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Kemajuan penghapusan</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Hasil penghapusan</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Total file</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Gambar selesai</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Robot mengangkat kedua lengannya di samping tanda centang dan tulisan: Proses telah selesai. Semua file telah dihapus. Pada pita biru di bawahnya: Terima kasih memakai Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Kel&amp;uar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Kembali</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Berikutnya</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>Silakan tambahkan file yang akan dihapus.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Aduh, kacau balau!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Waduh, berantakan!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Proses selesai. %n file dihapus. Klik Berikutnya untuk melanjutkan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n file tidak terhapus:</numerusform>
        </translation>
    </message>
</context>
</TS>
