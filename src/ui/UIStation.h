#pragma once

#include "engine/core/Log.h"
#include "foundation/core/Singleton.h"
#include "ui/DpiSystem.h"
#include "ui/GUIBase.h"

namespace tuskhold {

class IUIOpenObserver {
public:
    virtual ~IUIOpenObserver() = default;

    /// When the queue turns busy and when it empties, not for each popup in between; and whenever anyone registers.
    virtual void SwitchObserver(bool haveAnyPopupOpen) = 0;
};

/// The root of the popups. It makes each on first use, keeps it for the run, and holds the queue that opens them.
///
/// Open popups are its children; closed ones are under its child "Disable".
class UIStation : public SingletonMono<UIStation>, public IDpiObserver {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void UpdateDPI(const DpiValue& dpiValue) override;

    /// The one popup of a class, which names its kind in `static constexpr eUI Kind`. A new one is closed.
    template <std::derived_from<GUIBase> T>
    static T& Canvas() {
        return Instance().PopupOf(T::Kind).Object().template Require<T>();
    }

    template <std::derived_from<GUIBase> T>
    static void Show() {
        Canvas<T>().Show();
    }

    /// A new list row under `parent`.
    static SceneObject& LoadElement(std::string_view name, SceneObject& parent);

    template <class T>
    static T& LoadElement(std::string_view name, SceneObject& parent) {
        return LoadElement(name, parent).Require<T>();
    }

    static bool IsExist(eUI ui) { return Instance().collection.contains(ui); }
    static bool IsOpen(eUI ui);

    /// Closes a popup that exists, or takes back its request when it is not open.
    static void Hide(eUI ui);

    /// Open, or only asked for.
    static bool HaveAnyPopupOpen();

    /// Whether the lowest of the open popups covers the screen.
    static bool IsFullScreen();

    void AddToLine(eUI ui, UiLineUp::OpenAction open) { uiLineUp.AddToLine(ui, std::move(open)); }
    void RemoveAction(eUI ui) { uiLineUp.RemoveAction(ui); }
    bool IsLiningUp(eUI ui) const { return uiLineUp.IsLiningUp(ui); }

    void RegisterUIOpen(IUIOpenObserver& observer);
    void UnRegisterUIOpen(IUIOpenObserver& observer) { observers.Remove(observer); }
    void NotifyUIOpen(bool isBusy) { observers.Notify(&IUIOpenObserver::SwitchObserver, isBusy); }

    /// Passes the back key to the topmost popup. Answers whether there was one.
    bool EscapeDo() const;

    /// The sparkle of a purchase.
    static void ShowButtonParticle(const SceneObject& trans);

    const std::string& AppVertion() const { return appVertion; }

    /// The object at a path below `root`; null, with an error in the log, when there is none.
    static SceneObject* Find(SceneObject* root, std::string_view path);

    template <class T>
    static T* Find(SceneObject* root, std::string_view path) {
        SceneObject* found = FindFor(TypeName<T>(), root, path);
        return found != nullptr ? found->Get<T>() : nullptr;
    }

    template <class T>
    static std::vector<T*> FindChildrens(SceneObject* root, std::string_view path) {
        SceneObject* found = FindFor(TypeName<T>(), root, path);
        return found != nullptr ? found->GetInChildren<T>() : std::vector<T*>{};
    }

private:
    static SceneObject* FindFor(std::string_view type, SceneObject* root, std::string_view path);
    GUIBase& PopupOf(eUI ui);

    /// From the lowest to the topmost.
    std::vector<GUIBase*> OpenPopups() const;

    SceneObject* disableCanvas = nullptr;
    std::string appVertion;
    std::map<eUI, GUIBase*> collection;
    UiLineUp uiLineUp{[this](bool isBusy) { NotifyUIOpen(isBusy); }};
    Observers<IUIOpenObserver> observers;
};

} // namespace tuskhold
