#pragma once

// Which help context a screen's help index stands for.
class CHelpTable {
public:
    static constexpr int kSize = 20;
    // The index every screen starts with; its context asks for the contents page.
    static constexpr int kContentsIndex = 17;
    // The context value that means "the contents page" rather than a topic.
    static constexpr int kContentsContext = 2;

    // The help context of index 0-19; -1 for an index that has none (or lies outside the table).
    static int contextId(int index);
};
