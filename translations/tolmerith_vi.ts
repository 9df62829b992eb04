<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Tệp đã biến mất vĩnh viễn.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Cảm ơn bạn đã dùng Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Quá trình hoàn tất.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Mọi tệp đã được xóa.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Trình hướng dẫn này xóa các tệp bạn không còn cần và hủy toàn bộ nội dung của chúng.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Thư mục được giao cho nó sẽ được dọn sạch từng tệp một và bị gỡ bỏ khi đã trống. Nó không thể xóa tên tệp khỏi hệ thống tệp.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Bấm Tiếp để chọn các tệp.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Cách dùng: %1 [TỆP]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Xóa tệp: mở cửa sổ của trình xóa với các TỆP được liệt kê trên trang thêm tệp.
Không có gì bị xóa cho đến khi bấm Tiếp ở đó.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>hiện trợ giúp này rồi thoát</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>hiện phiên bản rồi thoát</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>coi mọi đối số sau nó là tệp, kể cả đối số
bắt đầu bằng -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Giấy phép GPLv3+: GNU GPL phiên bản 3 trở lên &lt;https://gnu.org/licenses/gpl.html&gt;.
Đây là phần mềm tự do: bạn được tự do thay đổi và phân phối lại nó.
KHÔNG CÓ BẢO HÀNH, trong phạm vi pháp luật cho phép.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: tùy chọn không rõ &apos;%2&apos; (xem &apos;%1 %3&apos;; tệp có tên bắt đầu bằng - đặt sau %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Đường ống</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Thiết bị</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>Đã bỏ qua &quot;%1&quot;: các thư mục riêng của hệ thống, thư mục nhà và gốc của các hệ thống tệp không bao giờ bị dọn sạch.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>Đã bỏ qua &quot;%1&quot;: không đọc được.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Sao chép</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Không hiện lại trong lần chạy này</translation>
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
        <translation>là liên kết tượng trưng; không đi theo liên kết</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>là thư mục; không xóa thư mục</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>là tệp chỉ đọc; được giữ lại</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>là đường ống (FIFO); chỉ xóa tệp thông thường</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>là socket; chỉ xóa tệp thông thường</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>là thiết bị; chỉ xóa tệp thông thường</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>là liên kết tượng trưng hoặc junction; không đi theo liên kết</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>là tệp ẩn; được giữ lại</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>là tệp hệ thống; được giữ lại</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>là thiết bị hoặc đường ống; chỉ xóa tệp trên đĩa</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Xóa bằng Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Xóa các tệp bạn chọn</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (xóa)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Xóa các tệp này bằng Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Hình chào mừng</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Một chú rô-bốt xanh thân thiện vẫy tay bên cạnh tên Brisvane và lời giới thiệu: Trình hướng dẫn này xóa các tệp bạn không còn cần và hủy toàn bộ nội dung của chúng. Thư mục được giao cho nó sẽ được dọn sạch từng tệp một và bị gỡ bỏ khi đã trống. Nó không thể xóa tên tệp khỏi hệ thống tệp. Bấm Tiếp để chọn các tệp.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Biểu ngữ Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Biểu ngữ của nhà sản xuất: biểu tượng một trang giấy đi ra thành từng dải, bên cạnh tên Tolmerith và khẩu hiệu: Tệp đã biến mất vĩnh viễn.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Tệp cần xóa</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>Thê&amp;m tệp</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Bỏ tệp</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Xóa &amp;hết</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Hình xử lý</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Bức vẽ đen trắng những tờ giấy nhàu nát và một tờ giấy in dưới kính lúp, trên nền xám nhạt.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Số tệp lần chạy này không xóa được</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Tệp chưa xóa được</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Tiến trình xóa</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Kết quả lần xóa</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Hình hoàn tất</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Chú rô-bốt giơ hai tay bên cạnh một dấu tích và các dòng chữ: Quá trình hoàn tất. Mọi tệp đã được xóa. Trên dải xanh bên dưới: Cảm ơn bạn đã dùng Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Th&amp;oát</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Quay lại</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Tiếp</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Đó&amp;ng</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>Vui lòng thêm tệp cần xóa.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Trời ơi, hỏng bét rồi!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Thôi xong, toi rồi!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Đã xong. Đã xóa %n tệp. Bấm Tiếp để tiếp tục.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n tệp chưa được xóa:</numerusform>
        </translation>
    </message>
</context>
</TS>
