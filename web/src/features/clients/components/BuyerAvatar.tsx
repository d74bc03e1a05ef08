import { UserRound } from 'lucide-react';
import { imageSource } from '@/lib/files/image-source';

export function BuyerAvatar({ avatar, name }: { avatar: string | null; name: string }) {
  return avatar ? (
    <img src={imageSource(avatar)} alt={name} className="h-10 w-10 shrink-0 rounded-full object-cover" />
  ) : (
    <span aria-hidden className="flex h-10 w-10 shrink-0 items-center justify-center rounded-full bg-slate-200 text-slate-500 dark:bg-slate-800">
      <UserRound className="h-5 w-5" />
    </span>
  );
}
