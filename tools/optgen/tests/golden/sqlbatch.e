class OPTIONS_SERVER

creation

   make, make_from_string

feature {ANY}

   dsn_key : STRING
   echo_key : BOOLEAN
   help_key : BOOLEAN
   pwd_key : STRING
   script_key : ARRAY [ STRING ]
   separator_key : CHARACTER
   uid_key : STRING
   file_list : ARRAY [STRING]
   has_error : BOOLEAN
   arguments : ARRAY [STRING]

   make is
   do
      separator_key := ';'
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
                                                 "Echo",
                                                 "Help"
                                               >>,
                                               <<
                                                 False,
                                                 False
                                               >>
                                           ) and
                  cmd_line.check_list_sw   (
                                               arg,
                                               <<
                                                 "DSN",
                                                 "PWD",
                                                 "Script",
                                                 "Sep",
                                                 "UID"
                                               >>,
                                               <<
                                                 False,
                                                 False,
                                                 False,
                                                 False,
                                                 False
                                               >>
                                           )
                )
   end

   init is
   local
      arr : ARRAY [STRING]
   do
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      arr := arg.files
      if arr /= Void then
         file_list := arr
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      if arg.has_simple_switch ("Echo") then
         echo_key := True
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      if arg.has_simple_switch ("Help") then
         help_key := True
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      arr := arg.list_switch_values("DSN")
      if arr /= Void then
         dsn_key := cmd_line.once_value (arr, Void, "DSN")
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      arr := arg.list_switch_values("PWD")
      if arr /= Void then
         pwd_key := cmd_line.once_value (arr, Void, "PWD")
      end
      cmd_line.set_opt (arg, False, True, False, False, True, False)
      arr := arg.list_switch_values("Script")
      if arr /= Void then
         script_key := cmd_line.value (arg.expand_files(arr), Void)
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      arr := arg.list_switch_values("Sep")
      if arr /= Void then
         separator_key := cmd_line.once_char_value (arr, Void, "Sep")
      end
      cmd_line.set_opt (arg, False, False, False, False, False, False)
      arr := arg.list_switch_values("UID")
      if arr /= Void then
         uid_key := cmd_line.once_value (arr, Void, "UID")
      end
   end

end -- class OPTIONS_SERVER
