/*
 * Registers each drawable between its `OnEnable` and its `OnDisable`, and has the scenery, the
 * drawables and the canvases fill one reused list, which the renderer then draws.
 */
#include "engine/draw/DrawSystem.h"

#include "engine/Application.h"
#include "engine/camera/Camera.h"
#include "engine/draw/Renderer.h"
#include "engine/widgets/Canvases.h"

namespace tuskhold {

void Drawable::OnEnable() {
    App().Get<DrawSystem>().drawables.Add(*this);
}

void Drawable::OnDisable() {
    App().Get<DrawSystem>().drawables.Remove(*this);
}

void DrawSystem::DrawFrame() {
    if (Renderer* renderer = App().Outside().renderer) {
        renderer->Draw(BuildList());
    }
}

const DrawList& DrawSystem::BuildList() {
    const glm::ivec2 screen = App().ScreenSize();
    const Camera* camera = Camera::Main();
    // `Start` must come first, as the scenery reads the view back from the list.
    list.Start(camera != nullptr ? View(screen, camera->ViewProjection(), camera->Background()) : View(screen));
    scenery.Draw(list);
    drawables.Notify([this](Drawable& drawable) { drawable.Draw(list); });
    App().Get<Canvases>().Draw(list);
    list.Finish();
    return list;
}

} // namespace tuskhold
