#pragma once

#include "engine/core/Component.h"

namespace wg {

class Image;

// One cell of the owned-items row: the item's picture and one to three stars.
class BoughtCell : public Component {
public:
    Image* image = nullptr;  // its object is hidden while the cell is empty
    GameObject* _star1 = nullptr;
    GameObject* _star2 = nullptr;
    GameObject* _star3 = nullptr;

    void ShowLevel(int level);
    void Reset();
};

}  // namespace wg
