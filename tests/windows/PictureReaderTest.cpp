// What a screen reader hears of the window's pictures, asked as readers ask:
// the accessible object of each control of the real window.
#include "Form1Window.h"
#include "Utf16.h"
#include "platform/Native.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Compares the pictures a real window announces through its accessible objects with the Picture
// rows of form1Layout. picturesHeard gathers the child windows through addControl, keeps those
// whose role is a graphic, and has text turn the strings they return into Heard values. The test
// sorts both lists before comparing them, so the order of the controls is free, but a missing or
// repeated picture fails.
struct Heard {
    std::string name;
    std::string description;
    auto operator<=>(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* out)
{
    *out << '"' << heard.name << "\": \"" << heard.description << '"';
}

// Takes ownership of the string and frees it, so a caller must not use it afterwards. A property
// the object lacks comes back as S_FALSE with null: that fails the test but still reads as empty.
std::string text(HRESULT result, BSTR text)
{
    EXPECT_EQ(result, S_OK);
    std::string read = text != nullptr ? narrow(text) : std::string();
    SysFreeString(text);
    return read;
}

BOOL CALLBACK addControl(HWND child, LPARAM controls)
{
    reinterpret_cast<std::vector<HWND>*>(controls)->push_back(child);
    return TRUE;
}

// Every control a reader announces as a picture.
std::vector<Heard> picturesHeard(HWND window)
{
    std::vector<HWND> controls;
    // Descends into nested children and includes hidden ones, so pages out of view are covered
    // too.
    EnumChildWindows(window, addControl, reinterpret_cast<LPARAM>(&controls));
    std::vector<Heard> heard;
    for (const HWND control : controls) {
        IAccessible* object = nullptr;
        const HRESULT found =
            AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object));
        if (FAILED(found)) {
            ADD_FAILURE() << "no accessible object: " << std::hex << found;
            continue;
        }
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        VARIANT role{};
        // A role may also come back as a string, so the type is checked before lVal is read;
        // VariantClear below frees such a string.
        if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4 && role.lVal == ROLE_SYSTEM_GRAPHIC) {
            BSTR name = nullptr;
            BSTR description = nullptr;
            const HRESULT named = object->get_accName(self, &name);
            const HRESULT described = object->get_accDescription(self, &description);
            heard.push_back({text(named, name), text(described, description)});
        }
        VariantClear(&role);
        object->Release();
    }
    return heard;
}

// Each picture is heard as one, with its name and the description of what
// it shows, whichever page is in view; the two banners say the same.
TEST(PictureReaderTest, EveryPictureDescribesWhatItShows)
{
    Form1Window window;
    std::vector<Heard> expected;
    for (const Component& row : form1Layout)
        if (row.kind == ComponentKind::Picture)
            expected.push_back({std::string(row.accessibleName), std::string(row.accessibleDescription)});
    // Guards the comparison below: with no picture rows, two empty lists would match.
    ASSERT_EQ(expected.size(), 5u);

    std::vector<Heard> heard = picturesHeard(window.handle());
    std::ranges::sort(heard);
    std::ranges::sort(expected);
    EXPECT_EQ(heard, expected);
    for (const Heard& picture : heard) {
        SCOPED_TRACE(picture.name);
        EXPECT_GE(picture.description.size(), 30u);
    }
    // The name must match exactly, while the words may stand anywhere in the description.
    const auto describes = [&heard](const std::string& name, const std::string& words) {
        return std::ranges::any_of(heard, [&](const Heard& picture) {
            return picture.name == name && picture.description.find(words) != std::string::npos;
        });
    };
    EXPECT_TRUE(describes("Welcome picture", "Brisvane"));
    EXPECT_TRUE(describes("Process picture", "magnifier"));
    EXPECT_TRUE(describes("Finish picture", "complete"));
}

}  // namespace
