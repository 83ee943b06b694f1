// Placeholder: the component's entry points.
