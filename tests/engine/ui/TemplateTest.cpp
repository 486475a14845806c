/*
 * Loads templates written as XML text into a canvas and checks what comes out: the faults they
 * raise, the names and parents of their widgets, and the room these cover. One test loads through
 * the engine's views, so that a component class can make its demands; the others take the root
 * widget from Build. Rectangles are in canvas units with y growing upwards, and the expected
 * numbers are sums of the sizes, gaps and margins in the template above them.
 */
#include "support/CanvasTest.h"

#include "engine/base/Error.h"
#include "engine/mvvm/WidgetComponent.h"

namespace fc {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Demands a Text called "title" and a number called "seconds", and offers only the handler
// "OnClose", so a template that lacks either or asks for another handler cannot load.
class Titled : public WidgetComponent {
public:
    explicit Titled(Node& node) : WidgetComponent(node)
    {
        Find<Text>("title");
        Authored<float>("seconds");
        Handle("OnClose", [] {});
    }
};

MATCHER_P4(Covers, left, bottom, right, top, "")
{
    const Rect rect = arg.WorldRect();
    *result_listener << rect.min.x << ' ' << rect.min.y << ' ' << rect.max.x << ' ' << rect.max.y;
    // The four edges are compared as one vector, so 0.1 bounds their combined error.
    return glm::distance(Vec4(rect.min, rect.max), Vec4(left, bottom, right, top)) < 0.1f;
}

using TemplateTest = CanvasTest;

TEST_F(TemplateTest, FaultsNameTheFileAndTheNameAndLeaveNothingBehind)
{
    // Meets both demands of the component, so a case that starts with it can fail only through
    // what it adds.
    const std::string sound = R"(<Values seconds="1"/><Text name="title"/>)";
    const std::pair<std::string, std::string> cases[] = {
        {"\n\n<Text>", ".xml:3"},
        {sound + "\n<Image sprite='icons/coim'/>", R"(.xml:2: <Image> has no sprite "icons/coim")"},
        {sound + "<Imago/>", "Imago"},
        {sound + "<Image colour='#ffffff'/>", "colour"},
        {sound + "<Image size='1 2 3'/>", "size"},
        {sound + "<Text style='fancy'/>", "fancy"},
        {sound + "<Text text='@no.such.key'/>", "no.such.key"},
        {sound + "<BareButton onClick='OnOpen'/>", "OnOpen"},
        {sound + "<Component id='Loop'><Loop/></Component><Loop/>", "Loop"},
        {R"(<Values seconds="1"/>)", R"(has no widget "title")"},
        {R"(<Values seconds="1"/><Image name="title"/>)", R"(wrong kind of widget for "title")"},
        {R"(<Text name="title"/>)", "seconds"},
    };
    for (const auto& [body, named] : cases) {
        const std::string path = Template("<Group>" + body + "</Group>");
        EXPECT_THAT([&] { engine.views.Load<Titled>(path, layer); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(path), HasSubstr(named))));
        EXPECT_TRUE(layer.Children().empty()) << body;
    }
}

TEST_F(TemplateTest, ComponentsTakeParametersStylesAndContent)
{
    // The first sign keeps the default word "plain", its size of 20 replaces the 10 of the
    // component's root, and its content lands where Slot stands. Repeat counts i from 1 to 2,
    // which makes "sign2" the last. Its style inherits word from "base" and hands it over as a
    // parameter, while its own alpha of 0.25 wins over the inherited 0.5.
    const Widget& root = Build(R"(<Group>
        <Style id="base" word="styled" alpha="0.5"/>
        <Style id="derived" style="base" alpha="0.25"/>
        <Component id="Sign" word="plain" extra="">
          <Group size="10">
            <Text name="word" text="$word!"/>
            <Group name="inner"><Slot/></Group>
            <Group if="$extra" name="extra"/>
          </Group>
        </Component>
        <Sign name="first" size="20"><Group name="content"/></Sign>
        <Repeat from="1" count="2"><Sign name="sign$i" style="derived" extra="yes"/></Repeat>
      </Group>)");

    const Widget& first = root.Find("first");
    EXPECT_EQ(first.Find<Text>("word").GetText(), "plain!");
    EXPECT_EQ(first.Size(), Vec2(20));
    EXPECT_EQ(first.Find("content").Parent()->name, "inner");
    EXPECT_EQ(first.FindNode("extra"), nullptr);

    const Widget& last = root.Find("sign2");
    EXPECT_EQ(last.Find<Text>("word").GetText(), "styled!");
    EXPECT_EQ(last.alpha, 0.25f);
    EXPECT_NE(last.FindNode("extra"), nullptr);
}

TEST_F(TemplateTest, AnchorsFollowTheCanvasAsTheWindowChanges)
{
    // The canvas starts at 1080 by 1920 units, so the bar ends at 1080 - 30 = 1050.
    const Widget& root = Build(R"(<Group fill="Both">
        <Group name="bar" fill="X" margin="10 0 30 0" height="100" anchor="Top" pivot="Top"/>
        <Group name="corner" size="100" anchor="BottomRight" at="-60 60"/>
      </Group>)");
    EXPECT_THAT(root.Find("bar"), Covers(10, 1820, 1050, 1920));

    // The width stays at 1080 units, so the height becomes 1050 * 1080 / 450 = 2520.
    engine.screen.Resize({450, 1050});
    EXPECT_THAT(root.Find("bar"), Covers(10, 2420, 1050, 2520));

    // Here 800 pixels stand for 1920 units, and the canvas is only 1440 units wide, which is 600
    // pixels with 500 left over on either side. The corner is centred on 1440 - 60 = 1380, and the
    // pixel (500, 800) is the canvas's bottom left.
    engine.screen.Resize({1600, 800});
    EXPECT_THAT(root.Find("corner"), Covers(1330, 10, 1430, 110));
    EXPECT_EQ(engine.screen.ToCanvas({500, 800}), Vec2(0));
}

TEST_F(TemplateTest, RowsAndColumnsShareRoomAndWrapTheirContent)
{
    // The height is 10 + 50 + 20 + 60 + 20 + 90 + 10 = 260, where the grid's two rows make 40 + 10
    // + 40 = 90. The floating image adds nothing to that sum and ignores the padding.
    const Widget& column =
        Build(R"(<Column width="400" padding="10" gap="20" anchor="BottomLeft" pivot="BottomLeft">
        <Image name="back" floating="true" fill="Both"/>
        <Row fill="X" gap="10">
          <Group name="fixed" size="100 50"/>
          <Group name="rest" grow="1" height="30"/>
        </Row>
        <Group name="optional" size="60"/>
        <Grid columns="2" cell="40" gap="10"><Group/><Group/><Group name="odd"/></Grid>
      </Column>)");
    EXPECT_THAT(column.Find("back"), Covers(0, 0, 400, 260));
    EXPECT_THAT(column.Find("rest"), Covers(120, 210, 390, 240));
    // The odd cell is alone in its row and is centred there, 20 units to either side of 200.
    EXPECT_THAT(column.Find("odd"), Covers(180, 10, 220, 50));

    // An inactive child gives back its 60 units and one gap of 20.
    column.Find("optional").SetActive(false);
    RunFrames();
    EXPECT_THAT(column.Find("back"), Covers(0, 0, 400, 180));
}

TEST_F(TemplateTest, LongTextsGiveWayInARowAndGrowAColumn)
{
    const Widget& column = Build(R"(<Column width="300">
        <Row fill="X"><Group size="100"/><Text name="label" text="OK"/></Row>
        <Text name="body" fill="X" wrap="true" text="OK"/>
      </Column>)");
    const float shortHeight = column.Size().y;
    Text& label = column.Find<Text>("label");
    label.SetText("A rather long label");
    column.Find<Text>("body").SetText("Several words that cannot possibly share one line");
    RunFrames();

    // The row leaves 300 - 100 = 200 units for the label, which shrinks its font to fit, while the
    // wrapping text keeps its size and makes the column taller.
    EXPECT_LE(label.GetLayout().size.x, 200.01f);
    EXPECT_LT(label.GetLayout().fontSize, label.format.size);
    EXPECT_EQ(column.Find<Text>("body").GetLayout().fontSize, 40);
    EXPECT_GT(column.Size().y, shortHeight + 80);
}

} // namespace
} // namespace fc
