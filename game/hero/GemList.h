#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

namespace wg {

class GameObject;

// An ordered list of gems, oldest first, in which finding, removing and
// adding a gem at either end take constant time however many gems lie about
// (a long match leaves hundreds on the ground). A gem is in it at most once.
class GemList {
public:
    using const_iterator = std::list<GameObject*>::const_iterator;

    const_iterator begin() const { return _order.begin(); }
    const_iterator end() const { return _order.end(); }
    std::size_t size() const { return _order.size(); }
    bool empty() const { return _order.empty(); }
    GameObject* front() const { return _order.front(); }
    GameObject* back() const { return _order.back(); }

    bool Contains(const GameObject* gem) const { return _where.find(gem) != _where.end(); }
    // Adds the gem at the end, unless it is in the list already.
    void PushBack(GameObject* gem) {
        if (Contains(gem)) return;
        _where.emplace(gem, _order.insert(_order.end(), gem));
    }
    GameObject* PopFront() {
        GameObject* gem = _order.front();
        _where.erase(gem);
        _order.pop_front();
        return gem;
    }
    // Whether the gem was there.
    bool Remove(const GameObject* gem) {
        const auto found = _where.find(gem);
        if (found == _where.end()) return false;
        _order.erase(found->second);
        _where.erase(found);
        return true;
    }

    std::vector<GameObject*> ToVector() const { return {_order.begin(), _order.end()}; }
    friend bool operator==(const GemList& list, const std::vector<GameObject*>& gems) {
        return list.size() == gems.size() && std::equal(list.begin(), list.end(), gems.begin());
    }

private:
    std::list<GameObject*> _order;
    std::unordered_map<const GameObject*, std::list<GameObject*>::iterator> _where;
};

}  // namespace wg
