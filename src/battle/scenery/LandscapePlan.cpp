/*
 * Turns two scenery files into the plan of a battlefield. Load builds the mesh library first,
 * since landmarks and scatters look up their props in it as they are read. It then takes the
 * ground, the colours and the arenas from the root and hands each child to the reader for its tag.
 * Entries join the plan in file order, and input that breaks a rule here goes to Fail.
 */
#include "battle/scenery/LandscapePlan.h"

#include "engine/render/MeshLibrary.h"

namespace fc {
namespace {

using Plan = LandscapePlan;

constexpr float kLeastSpacing = 0.5f;

// A value of exactly 0.5 passes and 0.4 fails. The meadow's facet and the spacing of scatters
// share this limit.
float ReadSpacing(const Element& element, std::string_view name)
{
    const auto spacing = element.Get<float>(name);
    if (spacing < kLeastSpacing)
        element.Fail("has too small a", name);
    return spacing;
}

std::vector<Rect> ReadAreas(const Element& element, std::string_view name)
{
    const std::vector<Vec2> corners = element.Points(name);
    // Corners pair up in order: four points give two rectangles, while three would leave the last
    // without the partner that the loop reads at i + 1.
    if (corners.size() % 2 != 0)
        element.Fail("needs two corners for each of its", name);

    std::vector<Rect> areas;
    for (std::size_t i = 0; i < corners.size(); i += 2)
        areas.push_back({corners[i], corners[i + 1]});
    return areas;
}

Plan::Network ReadNetwork(const Element& element)
{
    Plan::Network network;
    for (const Element& child : element.children) {
        if (child.tag == "Line")
            network.lines.push_back(child.Points("through"));
        else
            network.strokes.push_back(
                {child.Get<float>("width"), child.Get("ragged", 0.0f), child.Get<Color>("color")});
        child.RejectUnread();
    }
    // A network without lines is accepted, but one without strokes would have nothing to paint its
    // lines with.
    if (network.strokes.empty())
        element.Fail("needs a", "Stroke");
    return network;
}

Plan::Landmark ReadLandmark(const Element& element, const MeshLibrary& props)
{
    return {props.Get(element.Get<std::string>("prop"), element), ReadPlacement(element),
            element.Get("footing", Plan::Footing::Shadowed), element.Get("clearing", 0.0f)};
}

Plan::Scatter ReadScatter(const Element& element, const MeshLibrary& props)
{
    Plan::Scatter scatter{.areas = ReadAreas(element, "areas"),
                          .spacing = ReadSpacing(element, "spacing"),
                          .cover = element.Get("cover", 1.0f),
                          .scale = element.Get("scale", Vec2(1)),
                          .footing = element.Get("footing", Plan::Footing::Shadowed)};
    for (const std::string& name : element.List<std::string>("props"))
        scatter.props.push_back(props.Get(name, element));
    return scatter;
}

} // namespace

LandscapePlan LandscapePlan::Load(const Assets& assets)
{
    const MeshLibrary props(Element::Load(assets, "scenery/props.xml"));
    const Element root = Element::Load(assets, "scenery/landscape.xml");

    // Only the first rectangle of "area" becomes the meadow, while "arenas" keeps all of its own.
    Plan plan{
        .meadow = {ReadAreas(root, "area").front(), ReadSpacing(root, "facet"), root.List<Color>("grass")},
        .sky = root.Get<Color>("sky"),
        .shadow = root.Get<Color>("shadow"),
        .arenas = ReadAreas(root, "arenas")};
    for (const Element& element : root.children) {
        if (element.tag == "Network")
            plan.networks.push_back(ReadNetwork(element));
        else if (element.tag == "Landmark")
            plan.landmarks.push_back(ReadLandmark(element, props));
        else if (element.tag == "Scatter")
            plan.scatters.push_back(ReadScatter(element, props));
        else
            root.Fail("cannot hold a", element.tag);
        // Has to follow the reader, which by now has asked for every attribute it knows.
        element.RejectUnread();
    }
    return plan;
}

} // namespace fc
