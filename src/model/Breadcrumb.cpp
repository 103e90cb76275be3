#include "model/Breadcrumb.h"

#include "base/Ref.h"

namespace model {

namespace {

struct State {
    std::string mark;
};

}  // namespace

std::string Breadcrumb::text()
{
    return classWide<State>().mark;
}

void Breadcrumb::text(std::string_view mark)
{
    classWide<State>().mark = mark;
}

}  // namespace model
