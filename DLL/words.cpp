// Placeholder: the words of the component.
