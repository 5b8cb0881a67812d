#pragma once

// Whether a blit screen draws into the canvas.
struct ScreenStatus {
    static constexpr const char* RENDERABLE = "renderable";
    static constexpr const char* NO_RENDERABLE = "noRenderable";
};
