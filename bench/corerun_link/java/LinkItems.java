// The three-level class tree of the link benchmark, as a Java host declares it.
class RootItem {
    int count = 42;
}

class MiddleItem extends RootItem {
}

class LeafItem extends MiddleItem {
}
