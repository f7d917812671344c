class OPTIONS_SERVER

creation

   make, make_from_string

feature {ANY}

   fo : BOOLEAN
   help : BOOLEAN
   nologo : BOOLEAN
   file_list : ARRAY [STRING]
   has_error : BOOLEAN
   arguments : ARRAY [STRING]

   make is
   do
      if cmd_line_checked then
         init
      end
      if cmd_line.has_error then
         has_error := True
      end
   end

   make_from_string (arg_str : STRING) is
   do
      arg.make_from_string (arg_str)
      arguments := arg.arguments
      make
   end

   files  (
            wildcards,               
            recursive_find,          
            include_directories,     
            set_name_with_directory, 
            file_access     : BOOLEAN
          ) 
          : ARRAY [STRING] is
   do
      cmd_line.set_opt  (
                           arg,               
                           False,               
                           wildcards,               
                           recursive_find,          
                           include_directories,     
                           set_name_with_directory,
                           file_access             
                        )                        
      Result := arg.files
   end

   last_error : ARG_ERROR is
   do
      Result := cmd_line.last_error
   end

feature {NONE}

   arg : ADVANCED_ARGUMENTS is
   once
      !!Result.make
      arguments := Result.arguments
   end

   cmd_line : COMMAND_LINE is
   once
      !!Result
   end

   cmd_line_checked : BOOLEAN is
   do
      Result := (cmd_line.check_simple_sw (
                                               arg,
                                               <<
                                                 "fo",
                                                 "help",
                                                 "nologo"
                                               >>,
                                               <<
                                                 False,
                                                 False,
                                                 False
                                               >>
                                           ) and
                  cmd_line.check_list_sw   (
                                               arg,
                                               <<
                                               >>,
                                               <<
                                               >>
                                           )
                )
   end

   init is
   local
      arr : ARRAY [STRING]
   do
      cmd_line.set_opt (arg, False, True, False, False, True, True)
      arr := arg.files
      if arr /= Void then
         file_list := arr
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      if arg.has_simple_switch ("fo") then
         fo := True
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      if arg.has_simple_switch ("help") then
         help := True
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      if arg.has_simple_switch ("nologo") then
         nologo := True
      end
   end

end -- class OPTIONS_SERVER
