#pragma once
// The feature contents of the results header (leagues, special opponent,
// tournament, online): each fills itself for the current game and shows the
// title. The features provide the concrete contents.
#include <string>

#include "engine/core/Component.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace TBX {

class TBXBaseResultsHeaderContentView : public Engine::Component,
                                        public KVT::UI::KVTIMultiLayoutElement {
public:
    const KVT::UI::KVTLayout& layoutType() const override { return _layoutType; }
    virtual void Populate() = 0;
    virtual void SetHeaderLabel(const std::string& headerText) = 0;

    KVT::UI::KVTLayout _layoutType;
};

// The tournament content: the title and, under it, the header's sub-header
// text; the tournament library implements it.
class TBXITimedTourneyResultsHeaderContentView : public TBXBaseResultsHeaderContentView {
public:
    virtual void SetSubHeaderLabel(const std::string& text) = 0;
};

// The leagues content, a component of its own (not a card-game header
// content) with the same two operations; the leagues screens implement it.
class TBXILeaguesResultsHeaderContentView : public Engine::Component {
public:
    virtual void Populate() = 0;
    virtual void SetHeaderLabel(const std::string& headerText) = 0;
};

}  // namespace TBX
