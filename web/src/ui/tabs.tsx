import * as TabsPrimitive from '@radix-ui/react-tabs';
import { Fragment, useState, type ComponentProps, type ReactNode } from 'react';
import { cn } from './cn';

export const Tabs = TabsPrimitive.Root;

// No tab panel of ours animates. Radix writes "animation-duration: 0s" on a
// panel as it mounts and takes it off at the panel's next render (a refetch's
// answer, a later state), a change on screen for nothing, late on every visit:
// the panel's own style wins.
const stillPanel = { animationDuration: '0s' } as const;

export function TabsContent({ className, style, children, ...props }: ComponentProps<typeof TabsPrimitive.Content>) {
  return (
    <TabsPrimitive.Content asChild {...props}>
      <div className={className} style={{ ...stillPanel, ...style }}>
        {children}
      </div>
    </TabsPrimitive.Content>
  );
}

/**
 * Radix's tab list, with its tab stop right from the first render. Radix
 * counts the triggers in an effect and so writes the list's tabindex twice (-1,
 * then 0 a render later), a change that lands after the screen is drawn, on
 * every visit. Our lists always hold triggers: the list is a tab stop (0)
 * except while Shift+Tab leaves it from a trigger (-1, so focus goes on past
 * the list, as Radix does), until focus has left.
 */
export function TabsListBase({ onKeyDown, onBlur, ...props }: ComponentProps<typeof TabsPrimitive.List>) {
  const [tabbingOut, setTabbingOut] = useState(false);
  return (
    <TabsPrimitive.List
      tabIndex={tabbingOut ? -1 : 0}
      onKeyDown={(event) => {
        onKeyDown?.(event);
        if (event.key === 'Tab' && event.shiftKey && event.target !== event.currentTarget) setTabbingOut(true);
      }}
      onBlur={(event) => {
        onBlur?.(event);
        setTabbingOut(false);
      }}
      {...props}
    />
  );
}

export function TabsList({ className, ...props }: ComponentProps<typeof TabsPrimitive.List>) {
  return <TabsListBase className={cn('mb-4 inline-flex rounded-lg bg-slate-100 p-1 dark:bg-slate-800', className)} {...props} />;
}

export function TabsTrigger({ className, ...props }: ComponentProps<typeof TabsPrimitive.Trigger>) {
  return (
    <TabsPrimitive.Trigger
      className={cn('rounded-md px-4 py-1.5 text-sm font-medium text-slate-600 data-[state=active]:bg-white data-[state=active]:text-slate-900 data-[state=active]:shadow-sm dark:data-[state=active]:bg-slate-950 dark:data-[state=active]:text-slate-100', className)}
      {...props}
    />
  );
}

/**
 * The two ways of adding a record: pick an existing one, or make one up in a
 * form. `custom` gets a fresh form (a new key) for each "add another".
 */
export function ExistingOrCustomTabs({ existingLabel, customLabel, existing, custom, onAnother }: { existingLabel: string; customLabel: string; existing: ReactNode; custom: (another: () => void, key: number) => ReactNode; onAnother: () => void }) {
  const [round, setRound] = useState(0);
  const another = () => {
    onAnother();
    setRound((value) => value + 1);
  };
  return (
    <Tabs defaultValue="existing">
      <TabsList>
        <TabsTrigger value="existing">{existingLabel}</TabsTrigger>
        <TabsTrigger value="custom">{customLabel}</TabsTrigger>
      </TabsList>
      <TabsContent value="existing">{existing}</TabsContent>
      <TabsContent value="custom">
        <Fragment key={round}>{custom(another, round)}</Fragment>
      </TabsContent>
    </Tabs>
  );
}
