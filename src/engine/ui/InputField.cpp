/*
 * Edits one line of text from key and typing signals while the field has focus. Both typing and
 * Backspace go through Edit, which holds the checks and emits `used`; SetText from code does
 * neither.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace fc {
namespace {

constexpr std::size_t kMaxBytes = 128;

bool ContinuesCharacter(char byte)
{
    // In UTF-8 each byte after a character's first has the form 10xxxxxx.
    return (byte & 0xc0) == 0x80;
}

} // namespace

void InputField::OnBuilt()
{
    m_text = &Find<Text>("text");
    m_placeholder = &Find("placeholder");
    m_caret = &Find("caret");
    m_text->format.richText = false;
    SetText(GetText());

    TouchInput& input = GetEngine().input;
    // Any touch drops the focus, also one on this field; the click at its release gives it back.
    Keep(input.fingerDown.Connect([this](TouchFinger&) { m_focused = false; }));
    Keep(input.keyPressed.Connect([this](const std::string& key) { OnKey(key); }));
    Keep(input.textTyped.Connect([this](const std::string& typed) { Edit(GetText() + typed); }));
}

const std::string& InputField::GetText() const
{
    return m_text->GetText();
}

void InputField::SetText(std::string text)
{
    // Has to come before the move, which may leave `text` empty.
    m_placeholder->SetActive(text.empty());
    m_text->SetText(std::move(text));
}

void InputField::Tick(float)
{
    m_caret->SetActive(m_focused && std::fmod(GetClock().RealTime(), 1) < 0.6);
    if (m_focused)
        m_caret->SetWorldPosition(m_text->WorldMatrix() *
                                  Vec4(m_text->LocalRect().min + m_text->GetLayout().caret, 0, 1));
}

void InputField::OnKey(const std::string& key)
{
    if (key == "Return" || key == "Escape")
        m_focused = false;
    if (key != "Backspace" || GetText().empty())
        return;

    // Steps back to the first byte of the last character, so a two-byte "é" goes as a whole.
    std::size_t end = GetText().size() - 1;
    while (end > 0 && ContinuesCharacter(GetText()[end]))
        --end;
    Edit(GetText().substr(0, end));
}

void InputField::Edit(std::string text)
{
    // A text over the limit is refused entirely, not cut, so no character is split.
    if (!m_focused || !IsUsable() || text.size() > kMaxBytes)
        return;
    SetText(std::move(text));
    used.Emit();
}

} // namespace fc
