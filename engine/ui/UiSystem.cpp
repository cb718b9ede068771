/*
 * Turns the canvases into one flat list of entries in draw order and uses that list for drawing,
 * hit tests and pointer events. A layout clears the list and walks each root canvas's object tree,
 * parents first, handing the rectangle, pixel matrix, tint and sorting order down. Build reads the
 * list forwards, so later entries cover earlier ones, while Hit reads it backwards to meet the
 * topmost first. Presses, drags and releases lay out again before testing, and _presses remembers
 * who took each pointer between its down and its up.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/CameraLens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiOpacity.h"
#include "engine/ui/UiResources.h"

namespace wg {

namespace {

// glm stores columns, so the offset goes in the third one and moves points whose last component is
// 1.
glm::mat3 Translation(const glm::vec2& t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

// Scales along the object's own axes first and rolls afterwards: with scale 2 and 90 degrees, (1,
// 0) becomes (0, 2).
glm::mat3 ScaleRoll(const glm::vec2& scale, float degrees) {
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
    return m;
}

// Reads right to left: p goes to the origin, m is applied there, and p is moved back, so a scale
// or roll leaves p in place.
glm::mat3 AboutPoint(const glm::vec2& p, const glm::mat3& m) {
    return Translation(p) * m * Translation(-p);
}

}  // namespace

UiSystem::UiSystem(Runtime& runtime) : _runtime(runtime) {}

const UiResources& UiSystem::resources() const {
    return UiResources::Shared();
}

void UiSystem::Register(Canvas& canvas) {
    // A canvas listed twice would be laid out and drawn twice.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end())
        _canvases.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

// Roots are the active canvases with no canvas found above them. World ones come first, far to
// near, then screen ones by rising sortingOrder; the stable sort keeps registration order among
// ties.
std::vector<Canvas*> UiSystem::SortedRoots() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : _canvases) {
        if (!c->isActiveAndEnabled()) continue;
        const GameObject* parent = c->gameObject().parent();
        if (parent && parent->GetComponentInParent<Canvas>()) continue;  // nested: part of its parent canvas
        roots.push_back(c);
    }
    // View-space z grows away from the camera here, so a larger value is farther and must be drawn
    // earlier.
    auto depthOf = [&](const Canvas* c) {
        return (_camera.view * glm::vec4(c->transform().position(), 1.0f)).z;
    };
    std::stable_sort(roots.begin(), roots.end(), [&](const Canvas* a, const Canvas* b) {
        if (a->mode != b->mode) return a->mode == CanvasMode::World;
        if (a->mode == CanvasMode::World) return depthOf(a) > depthOf(b);
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

void UiSystem::Layout() {
    _entries.clear();
    _overridden = false;
    for (Canvas* canvas : SortedRoots()) LayoutCanvas(*canvas);
    // Roots come sorted; only trees of nested canvases that sort themselves need moving.
    if (_overridden)
        std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
            // World entries tie with each other and so keep their far-to-near order, and equal
            // screen orders keep tree order. A nested canvas of order 10 inside a root of order 0
            // moves behind the entries of a root of order 5 in the list, and so is drawn over
            // them.
            if (a.screenLayer != b.screenLayer) return !a.screenLayer;
            return a.screenLayer && a.order < b.order;
        });
}

// Chooses the root rectangle and the matrix from canvas units, y up, to window pixels, y down,
// then walks the tree with them.
void UiSystem::LayoutCanvas(Canvas& canvas) {
    UiRect root;
    glm::mat3 toPixels(1.0f);
    if (canvas.mode == CanvasMode::Screen) {
        const float s = CanvasScaleFactor(_screen, canvas.referenceResolution, canvas.matchWidthOrHeight);
        canvas._scale = s;
        // A 540 x 960 window at scale 0.5 gives a canvas of 1080 x 1920 units.
        canvas._size = _screen / s;
        root = {{0.0f, 0.0f}, canvas._size};
        toPixels[0] = {s, 0.0f, 0.0f};
        // The minus sign turns y over and the offset below puts canvas y 0 at the bottom edge: at
        // scale 0.5 and height 960, canvas y 1920 lands on pixel 0.
        toPixels[1] = {0.0f, -s, 0.0f};
        toPixels[2] = {0.0f, _screen.y, 1.0f};
    } else {
        // A world canvas cannot be projected before a camera is set, so it adds no entries and is
        // neither drawn nor hit.
        if (!_hasCamera) return;
        const glm::vec3 world = canvas.transform().position();
        const float depth = (_camera.view * glm::vec4(world, 1.0f)).z;
        // Drops canvases behind the camera or almost touching it; the division by depth below
        // would flip or blow up their scale.
        if (depth <= 0.05f) return;
        const glm::vec3 screen = WorldToScreen(_camera, world, _screen.x, _screen.y);
        // Pixels covered by one world unit at this depth: a projection factor of 2, a height of
        // 1000 and a depth of 10 give 2 * 1000 / 20 = 100.
        const float pixelsPerUnit = _camera.projection[1][1] * _screen.y / (2.0f * depth);
        const float k = pixelsPerUnit * canvas.worldUnitsPerUnit;
        const RectTransform* rt = canvas.GetComponent<RectTransform>();
        const glm::vec2 size = rt ? rt->anchoring.sizeDelta : glm::vec2(200.0f, 60.0f);
        canvas._scale = k;
        canvas._size = size;
        // Centred on zero, so the projected world position is the middle of the canvas.
        root = {-size * 0.5f, size * 0.5f};
        toPixels[0] = {k, 0.0f, 0.0f};
        toPixels[1] = {0.0f, -k, 0.0f};
        toPixels[2] = {screen.x, screen.y, 1.0f};
    }
    LayoutNode(canvas.gameObject(), canvas, root, toPixels, glm::vec4(1.0f), canvas.sortingOrder);
}

// Places one object, adds its entry and recurses into its children. The canvas's own object takes
// the root rectangle and matrix as given, so its anchoring, maxSize, safeArea, local scale and
// roll are not applied.
void UiSystem::LayoutNode(GameObject& object, Canvas& canvas, const UiRect& parentRect,
                          const glm::mat3& parentToPixels, glm::vec4 tint, int order) {
    const bool isRoot = &object == &canvas.gameObject();
    if (!isRoot && !object.activeSelf()) return;
    if (!isRoot && canvas.mode == CanvasMode::Screen)
        if (const Canvas* nested = object.GetComponent<Canvas>();
            nested && nested->overrideSorting && nested->isActiveAndEnabled()) {
            // The order is a by-value parameter, so this reaches the nested canvas's whole subtree
            // but not its siblings. The flag makes Layout sort afterwards.
            order = nested->sortingOrder;
            _overridden = true;
        }
    RectTransform* rt = object.GetComponent<RectTransform>();
    // A disabled RectTransform counts as none: the object fills its parent's rectangle and the
    // cached values further down are not refreshed.
    if (rt && !rt->isActiveAndEnabled()) rt = nullptr;
    UiRect rect = (isRoot || !rt) ? parentRect : ResolveRect(parentRect, rt->anchoring);
    if (!isRoot && rt)
        for (int axis = 0; axis < 2; ++axis) {
            // Zero or less means no limit. The cut keeps the pivot point where it was: a span of 0
            // to 1000 with a limit of 600 and pivot 0.5 holds 500 and becomes 200 to 800.
            const float most = rt->maxSize[axis];
            if (most <= 0.0f || rect.max[axis] - rect.min[axis] <= most) continue;
            const float at = rect.min[axis] + (rect.max[axis] - rect.min[axis]) * rt->anchoring.pivot[axis];
            rect.min[axis] = at - most * rt->anchoring.pivot[axis];
            rect.max[axis] = rect.min[axis] + most;
        }
    if (!isRoot && rt && rt->safeArea) {
        // Insets are screen pixels; canvas units run y up from the bottom.
        const float s = canvas.scaleFactor() > 0.0f ? canvas.scaleFactor() : 1.0f;
        // Replaces the anchored and limited rectangle with the parent's less the insets. Bottom
        // (w) raises min.y and top (y) lowers max.y; a 60 pixel top inset at scale 0.5 takes off
        // 120 units.
        rect = {parentRect.min + glm::vec2(_safeInsets.x, _safeInsets.w) / s,
                parentRect.max - glm::vec2(_safeInsets.z, _safeInsets.y) / s};
    }
    const glm::vec2 pivot = rt ? rect.min + rect.Size() * rt->anchoring.pivot : rect.Center();

    glm::mat3 m = parentToPixels;
    if (!isRoot) {
        const glm::vec3 scale = object.transform().localScale();
        float roll = object.transform().localEulerAngles().z;
        if (roll > 180.0f) roll -= 360.0f;
        glm::vec2 size{scale.x, scale.y};
        if (rt && rt->shrinkToFit && rect.Width() > 0.0f && rect.Height() > 0.0f) {
            // Room is the parent's size less the margin on both sides, kept at 1 unit or more so
            // the factor stays above zero.
            const glm::vec2 room =
                glm::max(parentRect.Size() - glm::vec2(2.0f * rt->fitMargin), glm::vec2(1.0f));
            // The 1.0 makes this shrink only: a width of 1000 in a room of 800 gives 0.8, while a
            // smaller one keeps its size. One factor for both axes keeps the proportions.
            size *= std::min({1.0f, room.x / rect.Width(), room.y / rect.Height()});
        }
        if (size.x != 1.0f || size.y != 1.0f || roll != 0.0f)
            m = m * AboutPoint(pivot, ScaleRoll(size, roll));
    }
    // Fades multiply down the tree, so 0.5 inside 0.5 shows at 0.25. Only the tint changes: a
    // fully faded graphic can still be hit.
    if (const UiOpacity* fade = object.GetComponent<UiOpacity>(); fade && fade->isActiveAndEnabled())
        tint.w *= fade->alpha;
    if (const Button* button = object.GetComponent<Button>(); button && button->isActiveAndEnabled()) {
        if (!button->interactable) {
            tint *= glm::vec4(0.62f, 0.62f, 0.62f, 1.0f);
        } else if (button->pressed()) {
            // Shrinks about the centre, whatever the pivot. Children inherit m, so a label follows
            // its button, and the area that takes hits changes too, as toCanvas is the inverse of
            // m.
            m = m * AboutPoint(rect.Center(), ScaleRoll(glm::vec2(button->pressedScale), 0.0f));
            tint *= glm::vec4(glm::vec3(button->pressedShade), 1.0f);
        }
    }
    if (rt) {
        rt->_rect = rect;
        const glm::vec3 p = m * glm::vec3(pivot, 1.0f);
        // Stored with y up from the bottom of the screen, like event positions, whereas
        // _pixelBounds below keeps y down.
        rt->_screenPivot = {p.x, _screen.y - p.y};
        glm::vec2 lo(1e30f), hi(-1e30f);
        // A roll can make any corner the extreme one, so all four are mapped to find the upright
        // box around them.
        for (const glm::vec2& corner :
             {rect.min, rect.max, glm::vec2(rect.min.x, rect.max.y), glm::vec2(rect.max.x, rect.min.y)}) {
            const glm::vec2 q(m * glm::vec3(corner, 1.0f));
            lo = glm::min(lo, q);
            hi = glm::max(hi, q);
        }
        rt->_pixelBounds = {lo, hi};
    }
    Entry entry;
    entry.object = &object;
    entry.canvas = &canvas;
    entry.rect = rect;
    entry.toPixels = m;
    entry.toCanvas = glm::inverse(m);
    entry.tint = tint;
    entry.screenLayer = canvas.mode == CanvasMode::Screen;
    entry.order = order;
    // Added before the children, which puts them over their parent when drawn and ahead of it in
    // hit tests.
    _entries.push_back(entry);

    // Hooks run with this object's rectangle already stored and its children not yet laid out, so
    // changes a hook makes to the children count in this same pass.
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled())
            if (auto* hook = dynamic_cast<UiLayoutHook*>(c.get())) hook->OnLayout();
    for (const auto& child : object.children()) LayoutNode(*child, canvas, rect, m, tint, order);
}

void UiSystem::AddToFrame(RenderFrame& frame) {
    // Size and camera must be in place before Build, whose layout reads both.
    SetScreenSize({static_cast<float>(frame.width), static_cast<float>(frame.height)});
    SetCamera(frame.camera);
    // Build appends, so triangles already in the frame have to go first.
    frame.ui.Clear();
    Build(frame.ui);
    frame.uiAtlas = &resources().atlas().image();
}

void UiSystem::Build(UiGeometry& out) {
    Layout();
    UiMeshBuilder builder(out);
    UiDrawContext ctx{builder, resources()};
    for (const Entry& e : _entries) {
        bool transformSet = false;
        for (const auto& c : e.object->components()) {
            if (!c->isActiveAndEnabled()) continue;
            auto* graphic = dynamic_cast<UiGraphic*>(c.get());
            if (!graphic) continue;
            // The matrix belongs to the object, so it is set once, at the first active graphic;
            // entries without one are passed over.
            if (!transformSet) {
                builder.SetTransform(e.toPixels);
                transformSet = true;
            }
            ctx.tint = e.tint;
            graphic->Draw(ctx, e.rect);
        }
    }
}

// Tests against the last layout as it stands. The result points into _entries and is lost at the
// next Layout.
const UiSystem::Entry* UiSystem::Hit(const glm::vec2& pixels) const {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        // Taking the pixel back into the entry's own frame lets a scaled or rolled graphic be
        // tested against its plain rectangle.
        const glm::vec2 p = glm::vec2(it->toCanvas * glm::vec3(pixels, 1.0f));
        for (const auto& c : it->object->components()) {
            if (!c->isActiveAndEnabled()) continue;
            auto* graphic = dynamic_cast<UiGraphic*>(c.get());
            if (graphic && graphic->raycastTarget && graphic->Hit(it->rect, p)) return &*it;
        }
    }
    return nullptr;
}

GameObject* UiSystem::Raycast(const glm::vec2& pixels) {
    Layout();
    const Entry* e = Hit(pixels);
    return e ? e->object : nullptr;
}

// The pointer leads into _presses, so adding or removing a press can invalidate it.
UiSystem::Press* UiSystem::FindPress(int pointerId) {
    for (Press& p : _presses)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

bool UiSystem::IsPointerCaptured(int pointerId) const {
    return std::any_of(_presses.begin(), _presses.end(),
                       [&](const Press& p) { return p.pointerId == pointerId; });
}

// Converts window pixels to event positions with y up. Hit and the search below read _entries, so
// those must be current for overTarget and canvasPosition to be right.
PointerEventData UiSystem::MakeEvent(const Press& press, const glm::vec2& pixels) const {
    PointerEventData ev;
    ev.pointerId = press.pointerId;
    ev.position = {pixels.x, _screen.y - pixels.y};
    ev.pressPosition = {press.pressPosition.x, _screen.y - press.pressPosition.y};
    // The y difference is taken the other way round because y flips: a move from pixel row 500 to
    // 480 gives +20.
    ev.delta = glm::vec2(pixels.x - press.last.x, press.last.y - pixels.y);
    if (GameObject* target = press.target.get()) {
        const Entry* hit = Hit(pixels);
        // Descendants count as the target, since the graphic under the pointer may be a button's
        // label.
        ev.overTarget = hit && (hit->object == target || hit->object->IsDescendantOf(*target));
        for (const Entry& e : _entries) {
            if (e.object != target) continue;
            // Screen canvases report canvas units from the canvas origin; world canvases
            // the pressed object's own frame.
            if (e.canvas->mode == CanvasMode::Screen) {
                const float scale = e.canvas->scaleFactor();
                ev.canvasPosition = ev.position / scale;
            } else {
                ev.canvasPosition = glm::vec2(e.toCanvas * glm::vec3(pixels, 1.0f));
            }
            break;
        }
    }
    return ev;
}

bool UiSystem::PointerDown(int pointerId, const glm::vec2& pixels) {
    // A repeated down for the same id first ends the old press, so its handler still gets its
    // release.
    if (FindPress(pointerId)) PointerUp(pointerId, pixels);
    Layout();
    const Entry* hit = Hit(pixels);
    if (!hit) return false;
    Press press;
    press.pointerId = pointerId;
    press.pressPosition = pixels;
    press.last = pixels;
    press.target = hit->object;
    // Climbs from the graphic that was hit to the nearest object with an active handler, stopping
    // at the canvas. Without one the press is kept all the same and true is returned, so the scene
    // does not take it.
    for (GameObject* o = hit->object; o && !press.handler; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) {
                press.handler = c.get();
                press.target = o;
                break;
            }
        }
        if (o == &hit->canvas->gameObject()) break;
    }
    // Stored before the handler is called, so the pointer already counts as captured inside
    // OnPointerDown. The call works from the local copy, as the handler may change _presses.
    _presses.push_back(press);
    if (Component* handler = press.handler.get()) {
        PointerEventData ev = MakeEvent(press, pixels);
        ev.overTarget = true;
        dynamic_cast<PointerHandler*>(handler)->OnPointerDown(ev);
    }
    return true;
}

void UiSystem::PointerMove(int pointerId, const glm::vec2& pixels) {
    Press* press = FindPress(pointerId);
    if (!press) return;
    Component* handler = press->handler.get();
    if (handler && handler->isActiveAndEnabled()) {
        Layout();
        const PointerEventData ev = MakeEvent(*press, pixels);
        dynamic_cast<PointerHandler*>(handler)->OnDrag(ev);
    }
    // OnDrag may have ended this press or moved the list, so it is looked up again. The position
    // is updated only now because MakeEvent needs the previous one for its delta.
    if ((press = FindPress(pointerId))) press->last = pixels;
}

void UiSystem::PointerUp(int pointerId, const glm::vec2& pixels) {
    auto it = std::find_if(_presses.begin(), _presses.end(),
                           [&](const Press& p) { return p.pointerId == pointerId; });
    if (it == _presses.end()) return;
    // Copied and removed before any callback, so a handler that starts or cancels presses cannot
    // disturb this one.
    const Press press = *it;
    _presses.erase(it);
    Component* handler = press.handler.get();
    if (!handler || !handler->isActiveAndEnabled()) return;
    Layout();
    const PointerEventData ev = MakeEvent(press, pixels);
    auto* h = dynamic_cast<PointerHandler*>(handler);
    h->OnPointerUp(ev);
    // A click needs the release over the target, and the handler is asked for again because
    // OnPointerUp may have destroyed it.
    if (ev.overTarget && press.handler.get()) h->OnPointerClick(ev);
}

void UiSystem::CancelPointers() {
    // Taken out of the member first, so handlers that touch _presses do not upset this loop.
    const std::vector<Press> presses = std::move(_presses);
    _presses.clear();
    for (const Press& press : presses) {
        Component* handler = press.handler.get();
        if (!handler || !handler->isActiveAndEnabled()) continue;
        PointerEventData ev = MakeEvent(press, press.last);
        // Marks the release as off the target, wherever the pointer last was; OnPointerClick is
        // not called on this path.
        ev.overTarget = false;
        dynamic_cast<PointerHandler*>(handler)->OnPointerUp(ev);
    }
}

}  // namespace wg
