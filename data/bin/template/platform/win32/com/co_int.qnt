indexing
	description: "COM interface %CLASS_NAME%"
	file: "%FILE_NAME%"

deferred class
	%CLASS_NAME%

inherit
	%IMPL_INT%

feature -- Methods

%METHODS%
end -- class %CLASS_NAME%
