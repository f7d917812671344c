indexing
	description: "Coclass %CLASS_NAME%"
	file: "%FILE_NAME%"

class
	%CLASS_NAME%

inherit
%CATEGORY%%INTERFACES%%INHERITANCE%
creation
	%CREATOR%

feature -- Initialization

%CREATION%
%INTERFACES_IMPLEMENTATION%
feature -- Other features

%OTHER_FEATURES%
end -- class %CLASS_NAME%
