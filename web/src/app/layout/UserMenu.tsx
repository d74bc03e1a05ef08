import * as Avatar from '@radix-ui/react-avatar';
import { ChevronDown, LogOut } from 'lucide-react';
import { useUser, type User } from '@/services/session/auth-store';
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuLabel, DropdownMenuSeparator, DropdownMenuTrigger } from '@/ui/dropdown-menu';
import { useSignOut } from './sign-out';
import { textOf } from '@/lib/format/text';

/** The upper-case initials of name and last name. */
export function userInitials(user: Pick<User, 'name' | 'lastName'> | null): string {
  return `${textOf(user?.name).trim().charAt(0)}${textOf(user?.lastName).trim().charAt(0)}`.toUpperCase();
}

export function UserAvatar({ user }: { user: User | null }) {
  return (
    <Avatar.Root className="inline-flex h-8 w-8 shrink-0 items-center justify-center overflow-hidden rounded-full bg-brand text-xs font-semibold text-white dark:text-slate-900">
      {user?.avatar && <Avatar.Image src={user.avatar} alt="" className="h-full w-full object-cover" />}
      <Avatar.Fallback delayMs={user?.avatar ? 400 : undefined}>{userInitials(user)}</Avatar.Fallback>
    </Avatar.Root>
  );
}

export function UserMenu() {
  const user = useUser();
  const signOut = useSignOut();
  return (
    <DropdownMenu>
      <DropdownMenuTrigger className="flex items-center gap-2 rounded-full py-1 pl-1 pr-2 text-sm text-slate-700 outline-none hover:bg-slate-100 focus-visible:ring-2 focus-visible:ring-brand/40 dark:text-slate-200 dark:hover:bg-slate-800">
        <UserAvatar user={user} />
        <span className="max-w-[10rem] truncate">Hola, {user?.name}</span>
        <ChevronDown className="h-4 w-4 text-slate-400" aria-hidden />
      </DropdownMenuTrigger>
      <DropdownMenuContent className="w-56">
        <DropdownMenuLabel className="truncate">{[user?.name, user?.lastName].filter(Boolean).join(' ')}</DropdownMenuLabel>
        {user?.email && <p className="truncate px-2 pb-1.5 text-xs text-slate-400">{user.email}</p>}
        <DropdownMenuSeparator />
        <DropdownMenuItem onSelect={() => void signOut()}>
          <LogOut className="h-4 w-4" aria-hidden />
          Salir
        </DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
