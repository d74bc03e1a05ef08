import { Sparkles } from 'lucide-react';
import { useEffect, useState } from 'react';
import { webSiteUrl } from '@/lib/config';
import { open } from '@/platform/shell';
import { useUser } from '@/services/session/auth-store';
import { QuorLogo } from '@/ui/QuorLogo';
import { toast } from '@/lib/toast/toast-queue';
import { greetingText, longDateText } from '../logic/greeting';

/** Re-reads the clock every minute, so the greeting turns with the day. */
function useMinuteClock(): Date {
  const [now, setNow] = useState(() => new Date());
  useEffect(() => {
    const timer = setInterval(() => setNow(new Date()), 60_000);
    return () => clearInterval(timer);
  }, []);
  return now;
}

export function GreetingCard() {
  const user = useUser();
  const now = useMinuteClock();
  return (
    <div className="grid gap-2">
      {/* A still gradient: without compositing, a drifting one repainted the whole card every frame. */}
      <div className="relative overflow-hidden rounded-xl bg-gradient-to-r from-indigo-600 via-violet-600 to-sky-500 px-5 py-4 text-white shadow-sm">
        <div className="flex items-center justify-between gap-4">
          <div>
            <h1 className="text-2xl font-semibold" data-testid="greeting">
              {greetingText(now, user?.name)}
            </h1>
            <p className="mt-1 text-sm text-indigo-100">{longDateText(now)}</p>
          </div>
          <QuorLogo markOnly className="scale-150 opacity-90" />
        </div>
      </div>
      <button
        type="button"
        onClick={() => void open(webSiteUrl).catch(() => toast({ title: 'Error', description: 'No se pudo abrir el sitio web de Quor.', variant: 'destructive', duration: 5000 }))}
        className="flex items-center gap-2 rounded-lg border border-indigo-200 bg-indigo-50 px-4 py-2 text-left text-sm font-medium text-indigo-800 hover:bg-indigo-100 dark:border-indigo-900 dark:bg-indigo-950 dark:text-indigo-200"
      >
        <Sparkles className="h-4 w-4" aria-hidden />
        Próximamente: La Inteligencia Artificial llega a Quor
      </button>
    </div>
  );
}
