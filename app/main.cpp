#include <cstdio>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "app/AppOptions.h"
#include "engine/render/CameraLens.h"
#include "engine/storage/DataFolder.h"
#include "engine/render/DrawList.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Color.h"
#ifdef WAVEGUARD_HAS_PLATFORM
#include "platform/sdl/GlRenderDevice.h"
#include "platform/sdl/SdlWindow.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = wg::ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "waveguard: %s\n", parsed.error.c_str());
        return 2;
    }
    const wg::AppOptions& o = parsed.options;
    if (o.help) {
        std::fputs(wg::AppUsage().c_str(), stdout);
        return 0;
    }
    if (!o.dataDir.empty()) wg::DataFolder::SetOverride(o.dataDir);
#ifdef WAVEGUARD_HAS_PLATFORM
    if (o.headless) return 0;
    wg::SdlWindow window;
    std::string error;
    wg::WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    if (!window.Open(wo, &error)) {
        std::fprintf(stderr, "waveguard: %s\n", error.c_str());
        return 1;
    }
    wg::GlRenderDevice device;
    if (!device.Init(window.IsGles(), &error)) {
        std::fprintf(stderr, "waveguard: %s\n", error.c_str());
        return 1;
    }
    wg::DrawList list;
    for (int frame = 1; frame <= std::max(1, o.frames); ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        int w, h;
        window.DrawableSize(w, h);
        list.Clear();
        using wg::PrimitiveShape;
        namespace PM = wg::PrimitiveMeshes;
        wg::Material ground{wg::Rgb(0x7cc36a)};
        list.Add(*PM::Shared(PrimitiveShape::Plane), glm::scale(glm::mat4(1), glm::vec3(40, 1, 40)), ground);
        const PrimitiveShape shapes[] = {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                                         PrimitiveShape::Cylinder, PrimitiveShape::Cone};
        for (int i = 0; i < 5; ++i) {
            glm::vec3 p(-4.0f + 2.0f * i, 1.0f, 0.0f);
            wg::Material m{wg::Rgb(0xe8584a + i * 0x101010)};
            list.Add(*PM::Shared(shapes[i]), glm::translate(glm::mat4(1), p), m);
            list.AddBlobShadow({p.x, 0, p.z}, 1.6f);
        }
        wg::RenderFrame rf;
        rf.width = w;
        rf.height = h;
        wg::CameraLens lens;
        rf.camera = lens.LookAt({0, 12, -9}, {0, 0, 0}, {0, 1, 0}, float(w) / float(h));
        rf.batches = list.Batches();
        device.Draw(rf);
        if (frame == std::max(1, o.frames) && !o.screenshot.empty()) {
            wg::Bitmap img;
            device.ReadPixels(img);
            img.Save(o.screenshot, &error);
        }
        window.Swap();
    }
#endif
    return 0;
}
