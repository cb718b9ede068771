#pragma once

#include <string>

#include "engine/core/Component.h"

namespace wg {

// One cell of the owned-items row: the item's picture and one to three stars.
class BoughtCell : public Component {
public:
    GameObject* image = nullptr;  // hidden while the cell is empty
    GameObject* _star1 = nullptr;
    GameObject* _star2 = nullptr;
    GameObject* _star3 = nullptr;

    std::string shownImage;  // the picture the image shows

    void ShowLevel(int level);
    void Reset();
};

}  // namespace wg
