/*
 * Answers accessibility requests for a picture control by wrapping the system's standard
 * accessible object in one that substitutes role, name and description. The constructor subclasses
 * the control's window; procedure picks out WM_GETOBJECT for the client area, hands it to
 * answerObjectRequest and sends other messages down the subclass chain. Each such request builds a
 * new DescribedPicture with its own copies of the texts, so a reader may keep it after the
 * AccessiblePicture is gone. The subclass holds a raw pointer to the AccessiblePicture, which must
 * therefore stay at its address until its destructor has run.
 */
#include "AccessiblePicture.h"

#include "FormText.h"
#include "Utf16.h"
#include "platform/Native.h"

#include <commctrl.h>
#include <oleacc.h>

#include <atomic>
#include <new>
#include <utility>

namespace {

// Together with the procedure's address this identifies the subclass, so installing and removing
// must use the same value.
constexpr UINT_PTR subclassId = 1;

// The system's accessible object of the control, with the picture's role,
// name and description in place of the plain control's. The picture has no
// children, so every question is about the picture itself. It is deleted
// only by its own Release, as the final class it is, never through the
// interface, which has no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class DescribedPicture final : public IAccessible {
public:
    // Takes over the caller's reference to control without an AddRef. If allocating the object or
    // copying the texts throws, that reference is still the caller's to release.
    DescribedPicture(IAccessible* control, std::wstring name, std::wstring description)
        : control_(control), name_(std::move(name)), description_(std::move(description))
    {
    }
    DescribedPicture(const DescribedPicture&) = delete;
    DescribedPicture& operator=(const DescribedPicture&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        // Answered here rather than by the control, or the reader would receive the plain object
        // and its texts. IAccessible derives from the other two, so one pointer serves all three.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // IOleWindow and IEnumVARIANT, which readers ask for, are the control's.
        return control_->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // Kept in a local because references_ no longer exists after the delete, and reading it
        // again could pick up another thread's change.
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return control_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return control_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override
    {
        return control_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override
    {
        return control_->Invoke(member, iid, locale, flags, parameters, result, exception, badArgument);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override { return text(child, name_, name); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return text(child, description_, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (role == nullptr)
            return E_POINTER;
        if (!isSelf(child))
            return E_INVALIDARG;
        // An out parameter: what the variant held before is overwritten, not released.
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_GRAPHIC;
        return S_OK;
    }

    // Place, state, focus and actions are forwarded at the time of each call and nothing is
    // cached, so the answers follow the control as it changes.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return control_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return control_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** found) override
    {
        return control_->get_accChild(child, found);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return control_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return control_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return control_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return control_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return control_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focused) override { return control_->get_accFocus(focused); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override
    {
        return control_->get_accSelection(selected);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return control_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long how, VARIANT child) override { return control_->accSelect(how, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return control_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* found) override
    {
        return control_->accNavigate(direction, start, found);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* found) override
    {
        return control_->accHitTest(x, y, found);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return control_->accDoDefaultAction(child);
    }
    // A picture's texts are the window's own, not a reader's to change.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Private, so outside code can end the object only through Release. Gives back the reference
    // taken over by the constructor.
    ~DescribedPicture() { control_->Release(); }

    // CHILDID_SELF is 0 and has to arrive as a VT_I4. Child 1, or an empty variant, is refused by
    // the callers with E_INVALIDARG.
    static bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

    // Shared by name and description. The answer is set to null before the child is checked, so a
    // refused call leaves no stale pointer for the caller to free. On success the caller owns the
    // new string.
    static HRESULT text(const VARIANT& child, const std::wstring& value, BSTR* answer)
    {
        if (answer == nullptr)
            return E_POINTER;
        *answer = nullptr;
        if (!isSelf(child))
            return E_INVALIDARG;
        *answer = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
        return *answer != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    IAccessible* control_;
    std::wstring name_;
    std::wstring description_;
    // Starts at one for the creator, which must match its new with one Release.
    std::atomic<ULONG> references_{1};
};
#pragma GCC diagnostic pop

}  // namespace

AccessiblePicture::AccessiblePicture(HWND picture, const Component& row)
    : picture_(picture),
      name_(widen(formText(row.accessibleName))),
      description_(widen(formText(row.accessibleDescription)))
{
    // The pointer to this object travels as reference data and comes back as self in procedure.
    // The call has to come from the thread that owns the window. If it fails, the constructor
    // throws and the destructor does not run, which is right as there is no subclass to remove.
    if (!SetWindowSubclass(picture_, procedure, subclassId, reinterpret_cast<DWORD_PTR>(this)))
        platform::native::raiseLastSystemError("SetWindowSubclass");
}

AccessiblePicture::~AccessiblePicture()
{
    // Gone already if the window went first.
    RemoveWindowSubclass(picture_, procedure, subclassId);
}

// OBJID_CLIENT is the 32-bit value 0xFFFFFFFC. In a 64-bit lParam it may arrive with the upper
// half all zeros or all ones; cutting both sides to a DWORD makes either form match.
LRESULT CALLBACK AccessiblePicture::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR self)
{
    // The object's id comes as a 32-bit value, sign-extended or not.
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
        return reinterpret_cast<const AccessiblePicture*>(self)->answerObjectRequest(wParam);
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT AccessiblePicture::answerObjectRequest(WPARAM wParam) const
{
    // A failure goes back to the reader that asked, as its error code.
    IAccessible* control = nullptr;
    // On success control carries one reference, which passes to the wrapper below.
    const HRESULT made = CreateStdAccessibleObject(picture_, OBJID_CLIENT, __uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&control));
    if (FAILED(made))
        return made;
    DescribedPicture* picture = nullptr;
    try {
        picture = new DescribedPicture(control, name_, description_);
    } catch (const std::bad_alloc&) {
        // The wrapper was never built, so nothing else would release control. Catching here also
        // keeps the exception from passing through the window procedure into the system code that
        // called it.
        control->Release();
        return E_OUTOFMEMORY;
    }
    const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wParam, picture);
    // Drops the creator's reference. LresultFromObject takes what it needs for the reader; if it
    // took none, this deletes the wrapper and releases control with it.
    picture->Release();
    return answer;
}
