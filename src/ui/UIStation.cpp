/*
 * Makes popups on demand, finds the open ones among its own children, and passes the queue's busy
 * state to observers. PopupOf loads a popup once and hands it both parents; from then on the popup
 * moves itself between them, and OpenPopups reads the result from the scene. No separate list of
 * open popups has to be kept in step.
 */
#include "ui/UIStation.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Canvas.h"
#include "foundation/assets/ResourceStation.h"
#include "ui/effects/Particle.h"

namespace tuskhold {
namespace {

std::string GetFileName(eUI ui) {
    // Gate becomes "PopupGate"; the file for Rate does not follow the pattern.
    return ui == eUI::Rate ? "PopupRateUs" : "Popup" + std::string(EnumName(ui));
}

} // namespace

void UIStation::Declare(Fields& fields) {
    fields.Optional("AppVertion", appVertion);
}

void UIStation::Awake() {
    // PopupOf dereferences this, so no popup can be made before Awake.
    disableCanvas = Find(&Object(), "Disable");
    DpiSystem::Instance().Register(*this);
}

void UIStation::UpdateDPI(const DpiValue& dpiValue) {
    // The qualified name is needed because the class's own Canvas function hides the widget.
    if (auto* scaler = Object().Get<tuskhold::Canvas>()) {
        scaler->SetReferenceResolution(dpiValue.Resolutions);
    }
}

SceneObject& UIStation::LoadElement(std::string_view name, SceneObject& parent) {
    return ResourceStation::LoadObject(eBundle::Element, name, &parent);
}

bool UIStation::IsOpen(eUI ui) {
    // Asks for existence first, since PopupOf would load the popup just to answer.
    return IsExist(ui) && Instance().PopupOf(ui).IsOpen();
}

void UIStation::Hide(eUI ui) {
    if (IsOpen(ui)) {
        Instance().PopupOf(ui).Hide();
    } else if (IsExist(ui)) {
        // Removing a request also runs the lowest one that remains.
        Instance().RemoveAction(ui);
    }
}

bool UIStation::HaveAnyPopupOpen() {
    const UIStation& station = Instance();
    // Both are needed: a request may still wait for its popup, and a popup shown directly has no
    // request.
    return station.uiLineUp.HasUILiningUp() || !station.OpenPopups().empty();
}

bool UIStation::IsFullScreen() {
    const std::vector<GUIBase*> open = Instance().OpenPopups();
    return !open.empty() && open.front()->IsFullScreen();
}

void UIStation::RegisterUIOpen(IUIOpenObserver& observer) {
    observers.Add(observer);
    // Only the queue reports "closed" again, so a popup that slides out without a request must not count here.
    NotifyUIOpen(uiLineUp.HasUILiningUp());
}

bool UIStation::EscapeDo() const {
    // A copy taken before the call, so the answer holds even if the popup closes itself.
    const std::vector<GUIBase*> open = OpenPopups();
    if (!open.empty()) {
        open.back()->EscapeDo();
    }
    return !open.empty();
}

void UIStation::ShowButtonParticle(const SceneObject& trans) {
    // The sparkle belongs at the middle of a rect, which need not be its origin.
    const auto* area = trans.Get<Rect>();
    Particle::Show("ParticleButton",
                   trans.TransformPoint(area != nullptr ? Vec3(area->Bounds().Center(), 0) : Vec3(0)));
}

SceneObject* UIStation::Find(SceneObject* root, std::string_view path) {
    if (root == nullptr) {
        Log::Error("Find root id null");
        return nullptr;
    }
    SceneObject* found = root->Find(path);
    if (found == nullptr) {
        Log::Error("{0} is null", path);
    }
    return found;
}

SceneObject* UIStation::FindFor(std::string_view type, SceneObject* root, std::string_view path) {
    if (root == nullptr) {
        // Checked ahead of Find so that the log names the wanted type.
        Log::Error("Find<{0}> root is null", type);
        return nullptr;
    }
    return Find(root, path);
}

// The collection holds plain pointers and never drops one, so a popup's object must not be
// destroyed while the station is in use.
GUIBase& UIStation::PopupOf(eUI ui) {
    if (const auto made = collection.find(ui); made != collection.end()) {
        return *made->second;
    }
    // It is made among the open ones so that it wakes, and then waits with the closed ones to be shown.
    auto& popup = ResourceStation::LoadObject(eBundle::UI, GetFileName(ui), &Object()).Require<GUIBase>();
    popup.SetAbleCanvas(Object(), *disableCanvas);
    collection.emplace(ui, &popup);
    return popup;
}

// Closed popups sit one level deeper, under "Disable", and children without a GUIBase are skipped.
std::vector<GUIBase*> UIStation::OpenPopups() const {
    std::vector<GUIBase*> open;
    for (const SceneObject* child : Object().Children()) {
        if (auto* popup = child->Get<GUIBase>()) {
            open.push_back(popup);
        }
    }
    return open;
}

} // namespace tuskhold
