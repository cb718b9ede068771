#pragma once

#include "engine/ui/Icon.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/UiGraphic.h"

namespace wg {

// What an image shows: a registered picture, tinted.
struct Picture {
    Icon icon;
    glm::vec4 tint{1.0f};

    // The picture of that name in the tint it was registered with; no picture when
    // the name is unknown.
    static Picture Named(std::string_view name);

    friend bool operator==(const Picture&, const Picture&) = default;
};

enum class ImageShape { Rect, Rounded, Circle };

// A solid or rounded panel, or a picture; either can be cut by a fill (bars, radial
// cooldowns). With a picture set, the picture is drawn and the shape is not.
class Image : public UiGraphic {
public:
    Image() = default;
    explicit Image(const glm::vec4& c, ImageShape s = ImageShape::Rect, float radius = 24.0f) {
        color = c;
        shape = s;
        cornerRadius = radius;
    }
    explicit Image(Picture p) : picture(p) {}

    Picture picture;
    ImageShape shape = ImageShape::Rect;
    float cornerRadius = 24.0f;
    bool preserveAspect = true;  // pictures keep their square shape inside the rectangle

    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1.0f;  // 0..1

    // A border drawn inside the edge and a soft offset shadow under the shape.
    float borderWidth = 0.0f;
    glm::vec4 borderColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 shadowOffset{0.0f, -8.0f};
    glm::vec4 shadowColor{0.0f};

    void SetFillAmount(float amount);
    FillSpec fill() const { return {fillMethod, fillOrigin, fillClockwise, fillAmount}; }

    void Draw(UiDrawContext& context, const UiRect& rect) const override;
    bool Hit(const UiRect& rect, const glm::vec2& point) const override;

private:
    UiRect PictureRect(const UiRect& rect) const;
    float Radius(const UiRect& rect) const;
};

}  // namespace wg
