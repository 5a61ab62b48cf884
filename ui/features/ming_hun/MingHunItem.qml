StackItem {}
