/*
 * Finds a picture among the program's resources and turns its PNG data into a bitmap handle.
 * loadPicture lets pictureInLanguage choose a name, resourceBytes locates the data, and
 * decodePicture runs it through the Windows Imaging Component. COM must already be initialised on
 * the calling thread, since decoding starts with CoCreateInstance.
 */
#include "CarriedPicture.h"

#include "SystemError.h"
#include "Utf16.h"
#include "platform/Native.h"
#include "platform/Translation.h"

#include <wincodec.h>

#include <functional>
#include <span>
#include <string>

using platform::native::raiseLastSystemError;
using platform::native::raiseSystemError;

namespace {

// RT_RCDATA, in the wide form this build's headers do not choose.
const wchar_t* const dataResource = MAKEINTRESOURCEW(10);

// A COM object, released when its scope ends.
template <class Interface>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held()
    {
        if (object_ != nullptr)
            object_->Release();
    }

    // For the out parameter of a creating call, on a holder that is still empty: the pointer is
    // overwritten without releasing an earlier object.
    Interface** receive() { return &object_; }
    Interface* get() const { return object_; }
    Interface* operator->() const { return object_; }

private:
    Interface* object_ = nullptr;
};

void check(HRESULT result, const char* call)
{
    // Only codes with the sign bit set count as failures; a success code such as S_FALSE passes.
    if (FAILED(result))
        raiseSystemError(static_cast<DWORD>(result), call);
}

// The span points into the loaded module, so nothing is copied or freed and it stays valid while
// the module is loaded. The name may also be a number wrapped by MAKEINTRESOURCEW.
std::span<const BYTE> resourceBytes(HMODULE program, const wchar_t* name)
{
    const HRSRC found = FindResourceW(program, name, dataResource);
    if (found == nullptr)
        raiseLastSystemError("FindResourceW");
    const DWORD size = SizeofResource(program, found);
    if (size == 0)
        raiseLastSystemError("SizeofResource");
    const HGLOBAL loaded = LoadResource(program, found);
    if (loaded == nullptr)
        raiseLastSystemError("LoadResource");
    // Only hands back the address of what LoadResource mapped; sets no error.
    const void* const bytes = LockResource(loaded);
    if (bytes == nullptr)
        raiseSystemError(ERROR_RESOURCE_DATA_NOT_FOUND, "LockResource");
    return {static_cast<const BYTE*>(bytes), size};
}

// The PNG as a 24-bit bitmap. Its rows top-down, three bytes a pixel, each
// row padded to four bytes: the layout the imaging component copies out.
HBITMAP decodePicture(std::span<const BYTE> png)
{
    Held<IWICImagingFactory> factory;
    check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.receive())),
          "CoCreateInstance(WICImagingFactory)");
    // The stream reads the caller's memory in place, so png must stay valid until CopyPixels has
    // finished.
    Held<IWICStream> stream;
    check(factory->CreateStream(stream.receive()), "IWICImagingFactory::CreateStream");
    // The stream only reads the resource.
    check(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()), static_cast<DWORD>(png.size())),
          "IWICStream::InitializeFromMemory");
    Held<IWICBitmapDecoder> decoder;
    check(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.receive()),
          "IWICImagingFactory::CreateDecoderFromStream");
    Held<IWICBitmapFrameDecode> frame;
    check(decoder->GetFrame(0, frame.receive()), "IWICBitmapDecoder::GetFrame");
    Held<IWICFormatConverter> converter;
    check(factory->CreateFormatConverter(converter.receive()), "IWICImagingFactory::CreateFormatConverter");
    // Whatever pixel format the PNG has, the converter delivers blue, green and red bytes, the
    // order a 24-bit DIB uses.
    check(converter->Initialize(frame.get(), GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                WICBitmapPaletteTypeCustom),
          "IWICFormatConverter::Initialize");
    UINT width = 0;
    UINT height = 0;
    check(converter->GetSize(&width, &height), "IWICFormatConverter::GetSize");

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    // A negative height makes the DIB top-down, matching the order CopyPixels writes; a positive
    // one would turn the picture upside down.
    info.bmiHeader.biHeight = -static_cast<LONG>(height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr)
        raiseLastSystemError("CreateDIBSection");
    // Rounds the row up to a multiple of four bytes: width 5 needs 15 and gets 16, width 4 needs
    // 12 and stays at 12.
    const UINT stride = (width * 3 + 3) / 4 * 4;
    const HRESULT copied = converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits));
    if (FAILED(copied)) {
        // The raw handle has no holder to free it, so it must be deleted before the throw.
        DeleteObject(bitmap);
        raiseSystemError(static_cast<DWORD>(copied), "IWICFormatConverter::CopyPixels");
    }
    return bitmap;
}

}  // namespace

HBITMAP loadPicture(const Component& row)
{
    const HMODULE program = GetModuleHandleW(nullptr);
    const std::string picture(row.picture);
    const std::function<bool(const std::string&)> exists = [program](const std::string& name) {
        return FindResourceW(program, widen(name).c_str(), dataResource) != nullptr;
    };
    const std::string chosen = platform::pictureInLanguage(picture, exists);
    // Kept in a local so that the pointer from c_str() stays valid while resourceBytes uses it.
    const std::wstring name = widen(chosen);
    return decodePicture(resourceBytes(program, chosen == picture ? MAKEINTRESOURCEW(row.resource) : name.c_str()));
}
