import { Building2, ChevronRight } from 'lucide-react';
import { Button } from '@/ui/button';
import { Spinner } from '@/ui/feedback';
import { useAuthStore } from '@/services/session/auth-store';
import type { BusinessEntry, SignInAnswer } from '../logic/sign-in-flows';

const groups: { type: BusinessEntry['type']; title: string }[] = [
  { type: 'employee', title: 'Como empleado de:' },
  { type: 'owner', title: 'Como propietario de:' },
  { type: 'buyer', title: 'Como cliente de:' },
];

type BusinessChoiceProps = {
  answer: SignInAnswer;
  onChoose: (entry: BusinessEntry) => void;
  onLeave: () => void;
};

/** The businesses a user may enter, grouped by the role the user has in each. */
export function BusinessChoice({ answer, onChoose, onLeave }: BusinessChoiceProps) {
  const loading = useAuthStore((state) => state.loading);
  const generic = useAuthStore((state) => state.error.generic);
  const entries = answer.assignedBusiness ?? [];

  return (
    <div className="grid gap-5">
      <div className="grid gap-1">
        <h2 className="text-xl font-semibold text-slate-900">¿Cómo deseas acceder?</h2>
        <p className="text-sm text-slate-500">Existen múltiples opciones para acceder a tu cuenta, selecciona la que desees.</p>
      </div>
      {loading ? (
        <div className="flex justify-center py-6">
          <Spinner />
        </div>
      ) : (
        groups.map(({ type, title }) => {
          const members = entries.filter((entry) => entry.type === type);
          if (members.length === 0) return null;
          return (
            <section key={type} className="grid gap-2">
              <h3 className="text-xs font-semibold uppercase tracking-wide text-slate-500">{title}</h3>
              <ul className="grid gap-2">
                {members.map((entry) => (
                  <li key={entry.id}>
                    <button
                      type="button"
                      onClick={() => onChoose(entry)}
                      className="flex w-full items-center gap-3 rounded-lg border border-slate-200 px-3 py-2.5 text-left text-sm font-medium text-slate-800 transition-colors hover:border-pink-300 hover:bg-pink-50"
                    >
                      <Building2 className="h-4 w-4 text-pink-600" aria-hidden />
                      <span className="flex-1">{entry.businessName}</span>
                      <ChevronRight className="h-4 w-4 text-slate-400" aria-hidden />
                    </button>
                  </li>
                ))}
              </ul>
            </section>
          );
        })
      )}
      {generic && <p className="rounded-md bg-red-50 px-2 py-1 text-xs text-red-700">{generic}</p>}
      <Button variant="outline" onClick={onLeave}>
        Salir
      </Button>
    </div>
  );
}
