#pragma once

#include <string>
#include <vector>

namespace tuskhold {

class Fields;

struct ClipEvent {
    void Declare(Fields& fields);

    float time = 0;
    std::string name;
    std::string argument;
};

/// The timing of one animator state. What moves in it is known to whoever supplies the clip: a model or a template.
struct Clip {
    std::string name;
    float length = 0;
    bool isLooping = false;
    std::string next; ///< The state that follows when it ends; with none it holds its last pose.
    std::vector<ClipEvent> events;
};

/// A component whose clips the `Animator` on the same object plays.
class ClipSource {
public:
    virtual ~ClipSource() = default;

    /// Good from the moment its fields are read. The first is the default state.
    virtual const std::vector<Clip>& Clips() const = 0;

    /// Told whenever the animator's place changes, which is every frame, so it should only take note.
    virtual void SetClipTime(std::size_t clip, float time) = 0;
};

} // namespace tuskhold
