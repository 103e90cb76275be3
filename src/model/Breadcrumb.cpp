/*
 * Keeps a single mark in shared state: setting it replaces the last one, and until then it reads
 * as empty.
 */
#include "model/Breadcrumb.h"

#include "base/ClassWide.h"
#include "base/Ref.h"

namespace model {

namespace {

struct State {
    std::string mark;
};

}  // namespace

std::string Breadcrumb::text()
{
    return resettable<State>().mark;
}

void Breadcrumb::text(std::string_view mark)
{
    resettable<State>().mark = mark;
}

}  // namespace model
